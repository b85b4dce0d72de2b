#include "ClassReading.h"

#include "AnswerFile.h"
#include "ClassListing.h"
#include "InOrder.h"

#include <QElapsedTimer>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <optional>

namespace {

// File systems with coarse time stamps, and servers whose clocks run a little apart from
// ours, may date a change up to two seconds early.
constexpr qint64 TimeStampSlackNs = 2'000'000'000;

QString reasonFor(AnswerFileResult result, qint64 bytesRead)
{
    if (result == AnswerFileResult::TooShort)
        return bytesRead == 1 ? QStringLiteral("zu kurz: 1 Byte")
                              : QStringLiteral("zu kurz: %1 Bytes").arg(bytesRead);
    return QStringLiteral("nicht lesbar");
}

// What became of one listed file in a pass.
struct Outcome {
    enum Kind { NotAFile, Unchanged, Usable, Unusable } kind = NotAFile;
    ParticipantResult result;
    QString reason;
    FileStamp stamp;
    bool stampIsNews = false;
};

class Pass
{
public:
    Pass(const ClassScanRequest &request, ClassListing::Result &&listing)
        : m_request(request), m_listing(std::move(listing)),
          m_noAccessTimeRefused(std::size_t(m_listing.folders)), m_started(ClassListing::nowNs())
    {
    }

    Outcome outcomeOf(int index)
    {
        const ClassListing::File &file = m_listing.files[std::size_t(index)];
        Outcome outcome;
        outcome.stamp.since = m_started;
        outcome.stampIsNews = true;
        bool regular = file.kind == ClassListing::Kind::Regular;
        if (m_request.recheck || file.kind == ClassListing::Kind::Link) {
            const ClassListing::Status status = ClassListing::statusOf(file.path, outcome.stamp);
            if (file.kind == ClassListing::Kind::Link && status.isFolder) {
                outcome.stampIsNews = false; // a link to a folder is no answer file
                return outcome;
            }
            regular = status.isRegular;
            if (m_request.recheck) {
                const auto known = m_request.known.constFind(file.name);
                if (known != m_request.known.cend() && !known->differsFrom(outcome.stamp)) {
                    outcome.kind = Outcome::Unchanged;
                    outcome.stampIsNews = known->size == FileStamp::NotAsked;
                    return outcome;
                }
            }
        }
        if (!regular) {
            outcome.kind = Outcome::Unusable;
            outcome.reason = reasonFor(AnswerFileResult::CannotOpen, 0);
            return outcome;
        }
        read(file, outcome);
        return outcome;
    }

    void take(Outcome &&outcome, const ClassListing::File &file, ClassBatch &batch)
    {
        if (outcome.stampIsNews)
            batch.stamps.emplace_back(file.name, outcome.stamp);
        if (outcome.kind == Outcome::Usable)
            batch.results.push_back(std::move(outcome.result));
        else if (outcome.kind == Outcome::Unusable)
            batch.unusable.push_back(UnusableFile{file.name, std::move(outcome.reason)});
    }

    const ClassListing::Result &listing() const { return m_listing; }

private:
    void read(const ClassListing::File &file, Outcome &outcome)
    {
        std::atomic<bool> &refused = m_noAccessTimeRefused[std::size_t(file.folder)];
        bool noAccessTime = !refused.load(std::memory_order_relaxed);
        TAnswerRecord record;
        qint64 bytesRead = 0;
        const AnswerFileResult read =
            readAnswerFileReadOnly(file.path, record, &bytesRead, true, noAccessTime);
        if (!noAccessTime)
            refused.store(true, std::memory_order_relaxed);
        if (read != AnswerFileResult::Ok) {
            outcome.kind = Outcome::Unusable;
            outcome.reason = reasonFor(read, bytesRead);
            return;
        }
        outcome.kind = Outcome::Usable;
        outcome.result = scoreParticipant(file.name, record);
    }

    const ClassScanRequest &m_request;
    const ClassListing::Result m_listing;
    // Per folder: the files there refuse the no-access-time flag (they belong to someone
    // else), so asking again would only cost a refused open each.
    std::vector<std::atomic<bool>> m_noAccessTimeRefused;
    const qint64 m_started;
};

// Files known before take the name they were known by: the rows, the stamps and this pass
// then share one copy of it, and the listing's own copy goes with the listing.
QStringList shareNamesAndFindRemoved(const ClassScanRequest &request, std::vector<ClassListing::File> &files)
{
    if (request.known.isEmpty())
        return {};
    qsizetype stillListed = 0;
    for (ClassListing::File &file : files)
        if (const auto known = request.known.constFind(file.name); known != request.known.cend()) {
            file.name = known.key();
            ++stillListed;
        }
    if (stillListed == request.known.size())
        return {};
    QSet<QString> listed;
    listed.reserve(qsizetype(files.size()));
    for (const ClassListing::File &file : files)
        listed.insert(file.name);
    QStringList removed;
    for (auto it = request.known.cbegin(); it != request.known.cend(); ++it)
        if (!listed.contains(it.key()))
            removed.append(it.key());
    removed.sort();
    return removed;
}

} // namespace

bool FileStamp::differsFrom(const FileStamp &now) const
{
    if (size != NotAsked)
        return !(*this == now);
    return now.size == Missing || std::max(now.modifiedNs, now.changedNs) >= since - TimeStampSlackNs;
}

QThreadPool &readingPool()
{
    // Destroyed at exit, after waiting for any pass still ending.
    static QThreadPool pool;
    static const bool setUp = [] {
        pool.setObjectName(QStringLiteral("ClassReading"));
        pool.setMaxThreadCount(ReadsInFlight);
        return true;
    }();
    Q_UNUSED(setUp);
    return pool;
}

void scanClass(ClassScanRequest request, const std::function<bool()> &cancelled,
               const std::function<void(ClassBatch &&batch, int done, int total)> &deliver)
{
    QElapsedTimer sinceReport;
    sinceReport.start();
    const auto found = [&](int files) {
        if (request.listed && sinceReport.hasExpired(ListingReportMs)) {
            request.listed(files);
            sinceReport.restart();
        }
    };
    ClassListing::Result listing = ClassListing::list(request.folder, cancelled, request.aboutToList, found);
    if (listing.cancelled)
        return;
    if (!listing.readable) {
        ClassBatch batch;
        batch.folderUnreadable = true;
        deliver(std::move(batch), 0, 0);
        return;
    }
    QStringList removed = shareNamesAndFindRemoved(request, listing.files);
    if (!request.recheck) {
        request.known = {};
    } else {
        // A re-check compares with the stamps until its end: it works on a table of its own,
        // copied here rather than by the caller's next change to the table it shares.
        QHash<QString, FileStamp> own = request.known;
        own.detach();
        request.known = std::move(own);
    }
    Pass pass(request, std::move(listing));
    const auto &files = pass.listing().files;
    const int total = int(files.size());

    ClassBatch batch;
    const bool complete = runInOrder<Outcome>(
        readingPool(), total, std::max(1, request.inFlight), 2 * FilesPerBatch, cancelled,
        [&pass](int index) { return pass.outcomeOf(index); },
        [&](int index, Outcome &&outcome) {
            pass.take(std::move(outcome), files[std::size_t(index)], batch);
            const int done = index + 1;
            if (done % FilesPerBatch == 0 && done < total) {
                deliver(std::move(batch), done, total);
                batch = ClassBatch{};
            }
        });
    if (!complete)
        return;
    batch.removed = std::move(removed);
    deliver(std::move(batch), total, total);
}
