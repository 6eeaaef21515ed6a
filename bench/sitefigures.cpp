// Figures 16 and 17: finding in the files of a site of 2,000 pages (100 MB) against grep over
// the same folder in the same run, the time to its first result, keys typed in the window while
// it runs, and the check of the site's links with the memory it takes.

#include "benchsupport.h"
#include "fixtures.h"

#include "documenteditor.h"
#include "filepane.h"
#include "linkchecker.h"
#include "mainwindow.h"
#include "sitefiles.h"
#include "sitesearcher.h"
#include "sitesearchpane.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <malloc.h>

using namespace Bench;

namespace {

constexpr int pageCount = 2000;
// The pages' own tables link to pagina0.html ... pagina999.html beside them: a folder holds
// those thousand.
constexpr int pagesPerFolder = 1000;
constexpr qsizetype pageSize = 50 * 1000;
// The word looked for: in one page in ten, at a place of its own in each.
const QByteArray word = "Quillorasitemark";

QByteArray number(int n, int width)
{
    return QByteArray::number(n).rightJustified(width, '0');
}

QByteArray pageName(int page)
{
    return "parte" + QByteArray::number(page / pagesPerFolder) + "/pagina" + QByteArray::number(page % pagesPerFolder) + ".html";
}

// Links to other pages and their sections, pictures, the style sheet; one in a hundred leads
// nowhere, and a few lead to other sites.
QByteArray navigation(int page)
{
    QByteArray nav = "<DIV CLASS=\"navigazione\">\r\n";
    for (int i = 1; i <= 20; ++i) {
        const int other = (page * 7 + i * 13) % pageCount;
        nav += "<A HREF=\"../" + pageName(other) + (i % 4 == 0 ? "#sezione" + QByteArray::number(i % 5) : QByteArray())
             + "\">pagina " + QByteArray::number(other) + "</A>\r\n";
    }
    for (int i = 0; i < 6; ++i)
        nav += "<IMG SRC=\"../immagini/foto" + number((page + i) % 50, 2) + ".jpg\" ALT=\"foto\">\r\n";
    nav += "<A HREF=\"http://www.example.com/\">altrove</A> <A HREF=\"mailto:posta@example.com\">posta</A>\r\n";
    if (page % 100 == 7)
        nav += "<A HREF=\"../nessuna/pagina.html\">rotto</A>\r\n";
    for (int s = 0; s < 5; ++s)
        nav += "<H2 ID=\"sezione" + QByteArray::number(s) + "\">Sezione " + QByteArray::number(s) + "</H2>\r\n";
    nav += "</DIV>\r\n";
    return nav;
}

// The site, written once into the benchmark's folder.
const QString &site()
{
    static const QString folder = [] {
        const QString root = Fixtures::files().folder() + QStringLiteral("/sito");
        QDir().mkpath(root + QStringLiteral("/immagini"));
        for (int i = 0; i < 50; ++i) {
            QFile picture(root + QStringLiteral("/immagini/foto%1.jpg").arg(i, 2, 10, QChar(u'0')));
            if (!picture.open(QIODevice::WriteOnly) || picture.write("\xFF\xD8\xFF\xE0 JFIF", 10) != 10)
                qFatal("cannot write the site's pictures");
        }
        QFile style(root + QStringLiteral("/stile.css"));
        if (!style.open(QIODevice::WriteOnly) || style.write("BODY { background: url(immagini/foto00.jpg) }\n") <= 0)
            qFatal("cannot write the site's style sheet");
        for (int page = 0; page < pageCount; ++page) {
            const QByteArray nav = navigation(page);
            QByteArray bytes = Fixtures::page(pageSize - nav.size() - word.size() - 16, quint32(page + 1000));
            const qsizetype body = bytes.lastIndexOf("</BODY>");
            bytes.insert(body, nav);
            // At the start of a line, so that no tag is cut by it.
            if (page % 10 == 3)
                bytes.insert(bytes.indexOf("\r\n", bytes.size() * (page % 7 + 1) / 8) + 2, "<B>" + word + "</B>");
            const QString path = root + u'/' + QString::fromLatin1(pageName(page));
            QDir().mkpath(QFileInfo(path).path());
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
                qFatal("cannot write %s", qPrintable(path));
        }
        return root;
    }();
    return folder;
}

qint64 siteBytes()
{
    qint64 total = 0;
    const std::atomic_bool never{false};
    SiteFiles::walk(site(), {QStringLiteral("*")}, never, [&total](const QString &path) {
        total += QFileInfo(path).size();
        return true;
    });
    return total;
}

// grep over the whole folder, counting the matching lines of each file, as fast as grep
// goes: bytes, not characters (LC_ALL=C), either case as the search.
double grepSeconds(int &filesWithMatches)
{
    QProcess grep;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    grep.setProcessEnvironment(environment);
    const auto start = Clock::now();
    grep.start(QStringLiteral("grep"), {QStringLiteral("-r"), QStringLiteral("-c"), QStringLiteral("-i"),
                                        QString::fromLatin1(word), site()});
    if (!grep.waitForFinished(60000))
        qFatal("grep did not finish");
    const double seconds = secondsSince(start);
    filesWithMatches = 0;
    for (const QByteArray &line : grep.readAllStandardOutput().split('\n'))
        filesWithMatches += !line.isEmpty() && !line.endsWith(":0");
    return seconds;
}

struct SearchRun
{
    double seconds = 0;
    double firstResult = -1;
    SiteSearcher::Summary summary;
};

SearchRun search()
{
    SiteSearcher searcher;
    SearchRun run;
    QEventLoop loop;
    Clock::time_point start;
    QObject::connect(&searcher, &SiteSearcher::found, &loop, [&] {
        if (run.firstResult < 0)
            run.firstResult = secondsSince(start);
    });
    QObject::connect(&searcher, &SiteSearcher::finished, &loop, [&](const SiteSearcher::Summary &summary) {
        run.seconds = secondsSince(start);
        run.summary = summary;
        loop.quit();
    });
    SiteSearch::Query query;
    query.folder = site();
    query.patterns = SiteFiles::defaultPatterns();
    query.pattern = QString::fromLatin1(word).toLower();
    start = Clock::now();
    if (!searcher.start(query))
        qFatal("the search did not start: %s", qPrintable(searcher.errorMessage()));
    loop.exec();
    return run;
}

// 16a and 16b. "Trova nei file" of a word through the site, from the start of the search to its
// end as the pane hears of it, against grep -r -c over the same folder in the same run; and
// the time to the first result.
void findInFiles(benchmark::State &state)
{
    const qint64 bytes = siteBytes();
    int grepFiles = 0;
    grepSeconds(grepFiles);   // both read the files from the cache from here on
    search();
    std::vector<double> searches, firsts, greps;
    bool same = true;
    for (auto _ : state) {
        greps.push_back(grepSeconds(grepFiles));
        const SearchRun run = search();
        searches.push_back(run.seconds);
        firsts.push_back(run.firstResult);
        state.SetIterationTime(run.seconds);
        same = same && run.summary.filesWithMatches == grepFiles && run.summary.filesWithMatches == pageCount / 10
               && run.summary.searched == pageCount + 1 && run.summary.skipped() == 0;
    }
    if (!same)
        state.SkipWithError("the search and grep did not find the word in the same files");
    const double value = ms(median(searches)), base = ms(median(greps));
    const QString note = QStringLiteral("%1 files, %2 MB").arg(pageCount + 51).arg(double(bytes) / 1e6, 0, 'f', 1);
    report(state, {"16a", "Find in files: a word through a site of 2,000 pages (100 MB)", value, base, "ms",
                   "grep -r -c -i over the same folder, LC_ALL=C", "<= 2x", value <= 2 * base, note});
    const double first = ms(median(firsts));
    report(state, {"16b", "Find in files: the first result, from the start of the search", first, base, "ms",
                   "grep -r -c -i over the whole folder", "<= 100 ms", first <= 100, {}, first / base});
}
BENCHMARK(findInFiles)->Name("16_find_in_files_2000_pages")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// One key with its repaint, taken back afterwards outside the timing.
double timedKey(DocumentEditor *editor)
{
    const auto start = Clock::now();
    typeKey(editor, Qt::Key_A);
    paintHighlighted(editor);
    const double seconds = secondsSince(start);
    QCoreApplication::processEvents();
    typeKey(editor, Qt::Key_Backspace);
    paintHighlighted(editor);
    QCoreApplication::processEvents();
    return seconds;
}

// 16c. Keys typed at the end of the 50 MB page while "Trova nei file" searches the site for a
// regular expression from the window's own pane, its results coming in meanwhile: the median and the slowest key with its
// repaint, against the same keys with no search running.
void keyDuringFindInFiles(benchmark::State &state)
{
    OpenedDocument large(Fixtures::files().large());
    DocumentEditor *editor = large.editor;
    MainWindow &window = large.window.main();
    if (!window.pane()->setFolder(site()))
        qFatal("the file pane cannot show the site");
    auto *pane = window.findChild<SiteSearchPane *>(QStringLiteral("siteSearchPane"));
    window.findChild<QAction *>(QStringLiteral("findinfiles"))->trigger();
    // A regular expression: the text goes through the expression engine as UTF-16, so the search
    // runs longer; twenty of them give the keys typed meanwhile.
    window.findChild<QCheckBox *>(QStringLiteral("siteRegularExpression"))->setChecked(true);
    pane->setPattern(QStringLiteral("quillora[a-z]+mark"));
    typeKey(editor, Qt::Key_End, Qt::ControlModifier);
    paintHighlighted(editor);
    std::vector<double> during, idle, searches;
    bool whole = true;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i)
            idle.push_back(timedKey(editor));
        const auto start = Clock::now();
        if (!pane->search())
            qFatal("the search did not start: %s", qPrintable(pane->status()));
        while (pane->isSearching())
            during.push_back(timedKey(editor));
        searches.push_back(secondsSince(start));
        state.SetIterationTime(searches.back());
        whole = whole && pane->results().size() == size_t(pageCount / 10);
    }
    if (!whole)
        state.SkipWithError("the search in the window did not find the word in every page that has it");
    const double value = ms(median(during)), base = ms(median(idle));
    const double p90 = ms(percentile(during, 0.9));
    const double slowest = during.empty() ? 0 : ms(*std::max_element(during.begin(), during.end()));
    report(state, {"16c", "Typed key + repaint at the end of the 50 MB page while a find in files runs", value, base,
                   "ms", "the same key with no search running", "median <= 3 ms, p90 <= 5 ms",
                   !during.empty() && value <= 3 && p90 <= 5,
                   QStringLiteral("%1 keys during the searches, p90 %2 ms, the slowest %3 ms; a search took %4 ms")
                       .arg(during.size()).arg(p90, 0, 'f', 2).arg(slowest, 0, 'f', 1).arg(ms(median(searches)), 0, 'f', 0)});
}
BENCHMARK(keyDuringFindInFiles)->Name("16c_key_during_find_in_files_50MB")->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// 17a and 17b. "Controlla collegamenti" of the whole site, from the start to the summary as the
// pane hears of it, and the most resident memory it added meanwhile (read every 2 ms).
void linkCheck(benchmark::State &state)
{
    site();
    std::vector<double> checks, peaks;
    bool whole = true;
    LinkChecker::Summary last;
    for (auto _ : state) {
        malloc_trim(0);
        QCoreApplication::processEvents();
        const qint64 before = residentBytes();
        qint64 peak = before;
        LinkChecker checker;
        QEventLoop loop;
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, &loop, [&] { peak = std::max(peak, residentBytes()); });
        LinkChecker::Summary summary;
        double seconds = 0;
        Clock::time_point start;
        QObject::connect(&checker, &LinkChecker::finished, &loop, [&](const LinkChecker::Summary &s) {
            seconds = secondsSince(start);
            summary = s;
            loop.quit();
        });
        sampler.start(2);
        start = Clock::now();
        if (!checker.start(site()))
            qFatal("the link check did not start");
        loop.exec();
        peak = std::max(peak, residentBytes());
        checks.push_back(seconds);
        peaks.push_back(double(peak - before) / 1e6);
        state.SetIterationTime(seconds);
        whole = whole && summary.files == pageCount + 1 && summary.problems == pageCount / 100
                && summary.external == 2 * pageCount && summary.unreadable == 0;
        last = summary;
    }
    if (!whole) {
        const QString said = QStringLiteral("the link check did not find what the site holds: %1 files, %2 problems, "
                                            "%3 external, %4 unreadable")
                                 .arg(last.files).arg(last.problems).arg(last.external).arg(last.unreadable);
        state.SkipWithError(qPrintable(said));
    }
    const double value = ms(median(checks));
    report(state, {"17a", "Link check of the site of 2,000 pages (100 MB)", value, 2000, "ms",
                   "the goal itself", "<= 2000 ms", value <= 2000, {}});
    const double memory = *std::max_element(peaks.begin(), peaks.end());
    report(state, {"17b", "Link check: the most resident memory it added while it ran", memory, double(pageSize) / 1e6, "MB",
                   "one page of the site", "<= 32 MB", memory <= 32, {}});
}
BENCHMARK(linkCheck)->Name("17_link_check_2000_pages")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
