#include "ClassResults.h"

void ClassResults::reserve(std::size_t files)
{
    m_results.reserve(files);
    m_rows.reserve(qsizetype(files));
}

void ClassResults::append(ParticipantResult result)
{
    m_items.add(result);
    m_spread.add(result);
    m_rows.insert(result.file, qsizetype(m_results.size()));
    m_results.push_back(std::move(result));
}

void ClassResults::replace(qsizetype row, ParticipantResult result)
{
    ParticipantResult &old = m_results[std::size_t(row)];
    m_items.remove(old);
    m_spread.remove(old);
    m_items.add(result);
    m_spread.add(result);
    old = std::move(result);
}

void ClassResults::removeRange(qsizetype first, qsizetype count)
{
    const auto begin = m_results.begin() + first;
    for (auto it = begin; it != begin + count; ++it) {
        m_items.remove(*it);
        m_spread.remove(*it);
        m_rows.remove(it->file);
    }
    m_results.erase(begin, begin + count);
}

void ClassResults::renumberFrom(qsizetype row)
{
    for (auto position = std::size_t(row); position < m_results.size(); ++position)
        m_rows[m_results[position].file] = qsizetype(position);
}

void ClassResults::setUnusable(const UnusableFile &file)
{
    m_unusable.insert(file.file, file.reason);
}

void ClassResults::removeUnusable(const QString &file)
{
    m_unusable.remove(file);
}

void ClassResults::clear()
{
    *this = ClassResults();
}

bool ClassResults::readFolder(const QString &folder)
{
    bool readable = true;
    ClassScanRequest request;
    request.folder = folder;
    scanClass(
        request, [] { return false; },
        [&](ClassBatch &&batch, int, int total) {
            if (m_results.empty())
                reserve(std::size_t(total));
            readable = readable && !batch.folderUnreadable;
            for (ParticipantResult &result : batch.results)
                append(std::move(result));
            for (const UnusableFile &file : batch.unusable)
                setUnusable(file);
        });
    return readable;
}
