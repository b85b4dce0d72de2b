#pragma once

#include <QList>
#include <QString>

// What each figure of the course overview means and which values call for a look, in the
// words the window's tool tips and the report's glossary both use.
namespace Glossary {

struct Entry {
    QString term;
    QString meaning;
};

const QList<Entry> &entries();
// The figures of a comparison of two readings (ComparisonGlossary.cpp).
const QList<Entry> &comparisonEntries();
// The meaning of one term, of either list; empty for a term without an entry.
QString meaning(const QString &term);

} // namespace Glossary
