#pragma once

#include "ClassBatchSink.h"
#include "ClassResults.h"

#include <QObject>

// The earlier reading of the class that the window compares with: what its own loader
// reads and, watching its folder, keeps up to date. No table shows its rows, so files
// found gone leave at once.
class EarlierReading : public QObject, public ClassBatchSink
{
    Q_OBJECT

public:
    explicit EarlierReading(QObject *parent = nullptr);

    const ClassResults &results() const { return m_results; }

    void applyBatch(ClassBatch &&batch) override;
    void clear() override;
    bool isCatchingUp() const override { return false; }

Q_SIGNALS:
    void changed();

private:
    void remove(const QString &file);

    ClassResults m_results;
};
