/*
 * Drives SiteReplace::apply() and SiteReplacer over small sites built in a SiteFixture, and
 * compares the bytes on disk, the text in the editors and the summary with what is expected. A
 * test writes its files, searches them with search(), turns the matches into choices with
 * everything() and hands those to the replacing code. The search results must outlive the choices,
 * which point into them. Several tests change the file or the page between search and replacement,
 * so that the results are out of date. Others make the write or the expression fail and check that
 * the old content survives.
 */
#include "documenteditor.h"
#include "editorpages.h"
#include "sitefiles.h"
#include "sitefixture.h"
#include "sitereplace.h"
#include "sitereplacer.h"
#include "sitesearch.h"

#include <QDateTime>
#include <QSignalSpy>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Replacing the matches of a search in the files of a site: files not open keep their
// encoding and line breaks and are written whole; open pages change in their editor as one
// step to undo; nothing is written over a file that changed after the search.
class SiteReplaceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    // Qt Test calls the slot with the _data suffix first, then runs the test of the same name once
    // for each row added there. Columns are fetched by name, so names and types must agree in
    // both.
    void closedFileKeepsItsForm_data();
    void closedFileKeepsItsForm();
    void onlyTheChosenMatchesChange();
    void openPageChangesInItsEditorAsOneStep();
    void fileChangedAfterTheSearchIsLeftAlone_data();
    void fileChangedAfterTheSearchIsLeftAlone();
    void openPageChangedAfterTheSearchIsLeftAlone();
    void failedWriteLeavesTheFileWhole();
    void unwritableCharacterLeavesTheFileWhole();
    void expressionGivingUpLeavesTheFileWhole_data();
    void expressionGivingUpLeavesTheFileWhole();
    void summarySaysWhatWasDone();
    void replacerWritesTheFilesAndChangesTheOpenPages();
    void pipeInAFilesPlaceIsNotWaitedFor();

private:
    static SiteSearch::Query query(const QString &folder, const QString &pattern, bool expression = false);
    // The search of one file, and every match of it chosen.
    static SiteSearch::FileResult search(const SiteSearch::Query &query, const QString &path,
                                         const QByteArray *open = nullptr);
    // The choices hold pointers to the elements of files, so that vector must stay alive and
    // unmoved for as long as the result is used.
    static std::vector<SiteReplace::Chosen> everything(const std::vector<SiteSearch::FileResult> &files);

    // A QTemporaryDir normally deletes its folder when it is destroyed, so it is held here for as
    // long as the tests run.
    std::unique_ptr<QTemporaryDir> config;
};

void SiteReplaceTest::initTestCase()
{
    config = TestSupport::isolateFolders();
}

SiteSearch::Query SiteReplaceTest::query(const QString &folder, const QString &pattern, bool expression)
{
    // What is not set here keeps its default. The tests lean on that for letter case: "città" is
    // expected to find "Città" too.
    SiteSearch::Query q;
    q.folder = folder;
    q.patterns = SiteFiles::defaultPatterns();
    q.pattern = pattern;
    q.options.regularExpression = expression;
    return q;
}

SiteSearch::FileResult SiteReplaceTest::search(const SiteSearch::Query &query, const QString &path, const QByteArray *open)
{
    // Only the pattern and the options of the query count here, since the path is given. With open
    // set, the text it points to is searched in place of the file's content, which is how typing
    // not yet saved is covered.
    return SiteSearch::searchFile(path, DocumentSearch(query.pattern, query.options), open);
}

std::vector<SiteReplace::Chosen> SiteReplaceTest::everything(const std::vector<SiteSearch::FileResult> &files)
{
    std::vector<SiteReplace::Chosen> chosen;
    for (const SiteSearch::FileResult &file : files) {
        SiteReplace::Chosen one;
        // The loop variable is a reference, so this is the address of the caller's element and not
        // of a copy that dies with the loop.
        one.file = &file;
        for (const SiteSearch::Match &match : file.matches)
            one.ranges.push_back({match.start, match.end});
        chosen.push_back(std::move(one));
    }
    return chosen;
}

static QByteArray utf16(const QString &text, bool littleEndian)
{
    // The byte order mark holds no zero byte, so the constructor from a C string takes both its
    // bytes. The text after it may hold zero bytes and is appended byte by byte: "à", U+00E0,
    // becomes E0 00 in little endian and 00 E0 in big endian.
    QByteArray bytes(littleEndian ? "\xFF\xFE" : "\xFE\xFF");
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF), high = char(c.unicode() >> 8);
        littleEndian ? bytes.append(low).append(high) : bytes.append(high).append(low);
    }
    return bytes;
}

void SiteReplaceTest::closedFileKeepsItsForm_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("expression");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QByteArray>("after");

    // Case is ignored, so both spellings are replaced, while the two CR LF pairs around them must
    // come out as they were.
    QTest::newRow("UTF-8, CR LF") << QByteArray("<P>città\r\n<P>Città</P>\r\n") << "città" << false << "paese"
                                  << QByteArray("<P>paese\r\n<P>paese</P>\r\n");
    QTest::newRow("UTF-8 with BOM, LF") << QByteArray("\xEF\xBB\xBF<P>città\n") << "città" << false << "però"
                                        << QByteArray("\xEF\xBB\xBF<P>però\n");
    // E0 is "à" in Windows-1252, and the "é" of the replacement must come out as the single byte
    // E9, not as the two bytes of UTF-8. The byte 80 lies outside the match and must come back
    // unchanged.
    QTest::newRow("Windows-1252") << QByteArray("<P>citt\xE0 \x80\r\n") << "città" << false << "perché"
                                  << QByteArray("<P>perch\xE9 \x80\r\n");
    QTest::newRow("UTF-16 LE") << utf16(QStringLiteral("<P>città\r\n"), true) << "città" << false << "è"
                               << utf16(QStringLiteral("<P>è\r\n"), true);
    QTest::newRow("UTF-16 BE") << utf16(QStringLiteral("<P>città\n"), false) << "città" << false << "è"
                               << utf16(QStringLiteral("<P>è\n"), false);
    // One break of each kind, none of them inside a match: replacing must not bring the file to a
    // single style.
    QTest::newRow("mixed line breaks stay mixed") << QByteArray("a città\r\nb\nc città\r") << "città" << false << "X"
                                                  << QByteArray("a X\r\nb\nc X\r");
    // The group \1 is "uno" and the \n of the replacement becomes CR LF, because that is what the
    // file uses. The last CR LF is the one the file already had.
    QTest::newRow("a new line break takes the file's style") << QByteArray("<B>uno</B>\r\n") << "<B>(\\w+)</B>"
                                                             << true << "\\1\\n<BR>"
                                                             << QByteArray("uno\r\n<BR>\r\n");
    // The first CR comes from the \n of the replacement, the second was in the file already.
    QTest::newRow("CR line breaks") << QByteArray("<B>uno</B>\r") << "<B>(\\w+)</B>" << true << "\\1\\n"
                                    << QByteArray("uno\r\r");
}

void SiteReplaceTest::closedFileKeepsItsForm()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, pattern);
    QFETCH(bool, expression);
    QFETCH(QString, replacement);
    QFETCH(QByteArray, after);
    SiteFixture site;
    const QString path = site.write("pagina.html", before);
    const SiteSearch::Query q = query(site.root(), pattern, expression);
    const std::vector<SiteSearch::FileResult> files{search(q, path)};
    // Stops here if the search itself found nothing, so that a failure further down is about the
    // replacing.
    QVERIFY(!files.front().matches.empty());
    const SiteReplace::Summary summary = SiteReplace::apply(q, replacement, everything(files), nullptr);
    QCOMPARE(summary.failed.size(), size_t(0));
    QCOMPARE(summary.files, 1);
    QCOMPARE(summary.matches, int(files.front().matches.size()));
    QCOMPARE(site.bytes("pagina.html"), after);
    // Written atomically: nothing is left beside it.
    QCOMPARE(QDir(site.root()).entryList(QDir::Files | QDir::Hidden), QStringList{"pagina.html"});
}

void SiteReplaceTest::onlyTheChosenMatchesChange()
{
    SiteFixture site;
    const QString path = site.write("pagina.html", "uno uno uno uno\n");
    const SiteSearch::Query q = query(site.root(), QStringLiteral("uno"));
    const std::vector<SiteSearch::FileResult> files{search(q, path)};
    QCOMPARE(files.front().matches.size(), size_t(4));
    SiteReplace::Chosen chosen;
    chosen.file = &files.front();
    // The four matches start at bytes 0, 4, 8 and 12, and an end is the byte after the last one.
    // The second and the fourth are chosen: 4 to 7 and 12 to 15.
    chosen.ranges = {{files.front().matches[1].start, files.front().matches[1].end},
                     {files.front().matches[3].start, files.front().matches[3].end}};
    const SiteReplace::Summary summary = SiteReplace::apply(q, QStringLiteral("due"), std::span(&chosen, 1), nullptr);
    QCOMPARE(summary.matches, 2);
    QCOMPARE(site.bytes("pagina.html"), QByteArray("uno due uno due\n"));
}

void SiteReplaceTest::openPageChangesInItsEditorAsOneStep()
{
    SiteFixture site;
    const QByteArray onDisk = "<P>città</P>\r\n<P>altro</P>\r\n";
    const QString openPath = site.write("aperta.html", onDisk);
    const QString closedPath = site.write("chiusa.html", "<P>città</P>\n");
    DocumentEditor editor;
    QVERIFY(!editor.loadFile(openPath).has_value());
    // Typed and not saved: the page now has two matches, its file one.
    editor.setSelStart(editor.text().size());
    editor.setSelText(QStringLiteral("<P>Città ancora</P>\r\n"));
    const QString typed = editor.text();
    EditorPages pages([&editor] { return QList<DocumentEditor *>{&editor}; });
    const SiteSearch::Query q = query(site.root(), QStringLiteral("città"));
    // A copy of the page's bytes as they are now. search() gets a pointer to it, so it must be a
    // variable that lives through the call.
    const QByteArray pageText = pages.text(openPath).toByteArray();
    const std::vector<SiteSearch::FileResult> files{search(q, openPath, &pageText), search(q, closedPath)};
    QCOMPARE(files[0].matches.size(), size_t(2));
    const SiteReplace::Summary summary = SiteReplace::apply(q, QStringLiteral("paese"), everything(files), &pages);
    QCOMPARE(summary.failed.size(), size_t(0));
    QCOMPARE(summary.files, 2);
    // Two in the open page, the saved "città" and the typed "Città", and one in the closed file.
    QCOMPARE(summary.matches, 3);
    QCOMPARE(editor.text(), QStringLiteral("<P>paese</P>\r\n<P>altro</P>\r\n<P>paese ancora</P>\r\n"));
    // The open page's file is the editor's to save; the closed one is written.
    QCOMPARE(site.bytes("aperta.html"), onDisk);
    QCOMPARE(site.bytes("chiusa.html"), QByteArray("<P>paese</P>\n"));
    QVERIFY(editor.canUndo());
    // One undo takes back both replacements and stops at the typed text: the line added by hand is
    // a step of its own and must stay.
    editor.undo();
    QCOMPARE(editor.text(), typed);
}

void SiteReplaceTest::fileChangedAfterTheSearchIsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("changed");
    QTest::addColumn<bool>("sameTime");

    QTest::newRow("grown") << QByteArray("<P>città</P>\n<P>aggiunta</P>\n") << false;
    // Both versions are 14 bytes long in UTF-8 and differ in one letter of the closing tag. The
    // size cannot tell them apart, but the modification time can.
    QTest::newRow("same size, another time") << QByteArray("<P>città</Q>\n") << false;
    // Only the bytes tell this one: same size, and the time put back as it was.
    QTest::newRow("same size, same time") << QByteArray("<Q>città</P>\n") << true;
    // A space goes in and the line break goes out, so the size is still 14 bytes while "città"
    // moves from bytes 3 to 9 to bytes 4 to 10. Replacing the old range would eat the space and
    // leave half of the "à".
    QTest::newRow("the match moved") << QByteArray("<P> città</P>") << true;
}

void SiteReplaceTest::fileChangedAfterTheSearchIsLeftAlone()
{
    QFETCH(QByteArray, changed);
    QFETCH(bool, sameTime);
    SiteFixture site;
    const QString path = site.write("pagina.html", "<P>città</P>\n");
    const QString other = site.write("altra.html", "<P>città</P>\n");
    const SiteSearch::Query q = query(site.root(), QStringLiteral("città"));
    // The file that changes comes first, so a run that stopped at its first failure would leave
    // altra.html as it was and be noticed.
    const std::vector<SiteSearch::FileResult> files{search(q, path), search(q, other)};
    // Read before the second write, because some rows put this time back afterwards.
    const QDateTime time = QFileInfo(path).lastModified();
    // Another program writes the file meanwhile.
    QTest::qWait(20);
    // Coming after the wait, this write gets a later modification time than the first one. The row
    // with the same size and another time depends on it.
    site.write("pagina.html", changed);
    if (sameTime) {
        QFile file(path);
        // ReadWrite does not truncate, so the new content stays. The file has to be open for
        // setFileTime(), and it is closed at the end of this block, before the replacing starts.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    const SiteReplace::Summary summary = SiteReplace::apply(q, QStringLiteral("paese"), everything(files), nullptr);
    QCOMPARE(site.bytes("pagina.html"), changed);
    QCOMPARE(summary.failed.size(), size_t(1));
    QCOMPARE(summary.failed.front().path, path);
    QVERIFY2(summary.failed.front().reason.contains(QStringLiteral("cambiato dopo la ricerca")),
             qPrintable(summary.failed.front().reason));
    // The other file is replaced all the same.
    QCOMPARE(summary.files, 1);
    QCOMPARE(site.bytes("altra.html"), QByteArray("<P>paese</P>\n"));
}

void SiteReplaceTest::openPageChangedAfterTheSearchIsLeftAlone()
{
    SiteFixture site;
    const QString path = site.write("aperta.html", "<P>città</P>\r\n");
    DocumentEditor editor;
    QVERIFY(!editor.loadFile(path).has_value());
    EditorPages pages([&editor] { return QList<DocumentEditor *>{&editor}; });
    const SiteSearch::Query q = query(site.root(), QStringLiteral("città"));
    const QByteArray pageText = pages.text(path).toByteArray();
    const std::vector<SiteSearch::FileResult> files{search(q, path, &pageText)};
    editor.setSelStart(0);
    // One character typed at the start moves the match from byte 3 to byte 4. The old range, 3 to
    // 9, would now begin on the ">" of the tag and end in the middle of the two bytes of "à".
    editor.setSelText(QStringLiteral("x"));
    const QString typed = editor.text();
    const SiteReplace::Summary summary = SiteReplace::apply(q, QStringLiteral("paese"), everything(files), &pages);
    QCOMPARE(summary.files, 0);
    QCOMPARE(summary.failed.size(), size_t(1));
    QCOMPARE(editor.text(), typed);
}

void SiteReplaceTest::failedWriteLeavesTheFileWhole()
{
    SiteFixture site;
    QByteArray before = "<P>città</P>\n";
    // The only match is in the first line. The padding brings the file to at least 64 KB, far
    // above the limit of 4096 set below, so the new content cannot be written in full.
    while (before.size() < 64 * 1024)
        before += "<P>riempitivo per fare un file di qualche decina di kilobyte</P>\n";
    const QString path = site.write("pagina.html", before);
    const SiteSearch::Query q = query(site.root(), QStringLiteral("città"));
    const std::vector<SiteSearch::FileResult> files{search(q, path)};
    SiteReplace::Summary summary;
    {
        // The limit lasts only for this block, so that reading the result back and listing the
        // folder happen without it. That is why summary is declared outside.
        TestSupport::WriteLimit limit(4096);
        QVERIFY(limit.isActive());
        summary = SiteReplace::apply(q, QStringLiteral("paese"), everything(files), nullptr);
    }
    QCOMPARE(summary.files, 0);
    QCOMPARE(summary.failed.size(), size_t(1));
    QVERIFY(!summary.failed.front().reason.isEmpty());
    QCOMPARE(site.bytes("pagina.html"), before);
    QCOMPARE(QDir(site.root()).entryList(QDir::Files | QDir::Hidden), QStringList{"pagina.html"});
}

void SiteReplaceTest::unwritableCharacterLeavesTheFileWhole()
{
    SiteFixture site;
    const QByteArray before = "<P>citt\xE0</P>\r\n";   // Windows-1252
    const QString path = site.write("pagina.html", before);
    const SiteSearch::Query q = query(site.root(), QStringLiteral("città"));
    const std::vector<SiteSearch::FileResult> files{search(q, path)};
    const SiteReplace::Summary summary = SiteReplace::apply(q, QStringLiteral("città → paese"), everything(files), nullptr);
    QCOMPARE(summary.files, 0);
    QCOMPARE(summary.failed.size(), size_t(1));
    QVERIFY2(summary.failed.front().reason.contains(QStringLiteral("Windows-1252")), qPrintable(summary.failed.front().reason));
    QCOMPARE(site.bytes("pagina.html"), before);
}

void SiteReplaceTest::expressionGivingUpLeavesTheFileWhole_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("closed file") << false;
    QTest::newRow("open page") << true;
}

// Past the long run of letters the expression backtracks without end and the engine gives up:
// the matches before the run are no reason to write a file the search did not finish.
void SiteReplaceTest::expressionGivingUpLeavesTheFileWhole()
{
    QFETCH(bool, open);
    SiteFixture site;
    const QByteArray bold = QByteArray("<b>x</b>").repeated(10);
    // Ten matches of "<b>" come before the run of 30000 letters and ten after it. No "c" follows
    // the run, so the branch a*a*a*a*a*c has to try the many ways of sharing the letters among its
    // five stars.
    const QByteArray before = bold + QByteArray(30000, 'a') + bold;
    const QString path = site.write("pagina.html", before);
    // The same shape with a run of two letters that does end in "c": the second branch matches
    // "aac", which gives 10 + 1 + 10 = 21 matches.
    const QString fine = site.write("breve.html", bold + "aac" + bold);
    DocumentEditor editor;
    QVERIFY(!editor.loadFile(path).has_value());
    // The editor holds the page in both rows. With open false the list is empty, so the page
    // counts as closed and the file on disk is what would be written.
    EditorPages pages([&editor, open] { return open ? QList<DocumentEditor *>{&editor} : QList<DocumentEditor *>{}; });
    const SiteSearch::Query q = query(site.root(), QStringLiteral("<b>|a*a*a*a*a*c"), true);
    const QByteArray pageText = editor.utf8().toByteArray();
    const std::vector<SiteSearch::FileResult> files{search(q, path, open ? &pageText : nullptr), search(q, fine)};
    const SiteReplace::Summary summary = SiteReplace::apply(q, QStringLiteral("<i>"), everything(files), &pages);
    QCOMPARE(site.bytes("pagina.html"), before);
    // The content is plain ASCII, so the page's UTF-8 text can be compared with the file's bytes
    // directly.
    QCOMPARE(editor.utf8(), QByteArrayView(before));
    QVERIFY(!editor.canUndo());
    QCOMPARE(summary.failed.size(), size_t(1));
    QCOMPARE(summary.failed.front().path, path);
    QVERIFY2(summary.failed.front().reason.startsWith(
                 QStringLiteral("L’espressione regolare è troppo complessa per questo testo: ricerca interrotta")),
             qPrintable(summary.failed.front().reason));
    // A file the expression can finish is replaced all the same.
    QCOMPARE(summary.files, 1);
    QCOMPARE(summary.matches, 21);
    // Only the opening tag is in the expression, so each "</b>" stays, and the "aac" in the middle
    // becomes one more "<i>".
    QCOMPARE(site.bytes("breve.html"), QByteArray("<i>x</b>").repeated(10) + "<i>" + QByteArray("<i>x</b>").repeated(10));
}

void SiteReplaceTest::summarySaysWhatWasDone()
{
    // The summary is filled in by hand, step by step, without replacing anything: only the wording
    // is tested, with its separate forms for none, one and several.
    SiteReplace::Summary summary;
    QCOMPARE(summary.text(), QStringLiteral("Nessuna occorrenza sostituita."));
    summary.files = 1;
    summary.matches = 1;
    QCOMPARE(summary.text(), QStringLiteral("Un’occorrenza sostituita in un file."));
    summary.matches = 3;
    QCOMPARE(summary.text(), QStringLiteral("3 occorrenze sostituite in un file."));
    summary.files = 2;
    summary.failed.push_back({QStringLiteral("/sito/sub/a.html"), QStringLiteral("è cambiato")});
    // Paths are shown relative to the folder passed in: "/sito/sub/a.html" becomes "sub/a.html".
    QCOMPARE(summary.text(QStringLiteral("/sito")),
             QStringLiteral("3 occorrenze sostituite in 2 file.\nUn file non è stato cambiato:\nsub/a.html: è cambiato"));
    summary.failed.push_back({QStringLiteral("/sito/b.html"), QStringLiteral("non si può scrivere")});
    QVERIFY(summary.text(QStringLiteral("/sito")).contains(QStringLiteral("2 file non sono stati cambiati:\nsub/a.html: è cambiato\nb.html: non si può scrivere")));
}

// The replacing run away from the user interface: the open page changes at once, as one step
// to undo; the file not open is written on the thread, and the summary comes at the end.
void SiteReplaceTest::replacerWritesTheFilesAndChangesTheOpenPages()
{
    SiteFixture site;
    const QString openPath = site.write("aperta.html", "<P>città</P>\r\n");
    const QString closedPath = site.write("chiusa.html", "<P>citt\xE0</P>\n");   // Windows-1252
    DocumentEditor editor;
    QVERIFY(!editor.loadFile(openPath).has_value());
    EditorPages pages([&editor] { return QList<DocumentEditor *>{&editor}; });
    const SiteSearch::Query q = query(site.root(), QStringLiteral("città"));
    const QByteArray pageText = editor.utf8().toByteArray();
    const std::vector<SiteSearch::FileResult> files{search(q, openPath, &pageText), search(q, closedPath)};
    SiteReplacer replacer;
    QSignalSpy finished(&replacer, &SiteReplacer::finished);
    QSignalSpy progress(&replacer, &SiteReplacer::progress);
    const std::vector<SiteReplace::Chosen> chosen = everything(files);
    QVERIFY(replacer.start(q, QStringLiteral("perché"), chosen, &pages));
    QVERIFY(replacer.isRunning());
    // Checked before anything waits on the event loop: start() itself has changed the page by the
    // time it returns.
    QCOMPARE(editor.text(), QStringLiteral("<P>perché</P>\r\n"));
    // One run at a time.
    QVERIFY(!replacer.start(q, QStringLiteral("no"), chosen, &pages));
    QVERIFY(finished.wait(10000));
    QVERIFY(!replacer.isRunning());
    const auto summary = finished.first().first().value<SiteReplace::Summary>();
    QCOMPARE(summary.files, 2);
    QCOMPARE(summary.matches, 2);
    // The open page comes first in the list, then the file written on the thread.
    QCOMPARE(summary.changed, (QStringList{openPath, closedPath}));
    QCOMPARE(summary.notDone, 0);
    QCOMPARE(site.bytes("chiusa.html"), QByteArray("<P>perch\xE9</P>\n"));
    QCOMPARE(site.bytes("aperta.html"), QByteArray("<P>città</P>\r\n"));
    // Two files changed, yet the last report says 1 of 1: the open page is not counted in the
    // progress, only the file to be written.
    QCOMPARE(progress.last(), (QList<QVariant>{1, 1}));
    editor.undo();
    QCOMPARE(editor.text(), QStringLiteral("<P>città</P>\r\n"));
}

// A named pipe put in a file's place after the search is no file to replace in: it is refused
// at once, not opened to wait for a writer that never comes.
void SiteReplaceTest::pipeInAFilesPlaceIsNotWaitedFor()
{
    SiteFixture site;
    const QString path = site.write("pagina.html", "<P>città</P>\n");
    const QString other = site.write("altra.html", "<P>città</P>\n");
    const SiteSearch::Query q = query(site.root(), QStringLiteral("città"));
    const std::vector<SiteSearch::FileResult> files{search(q, path), search(q, other)};
    // mkfifo() fails where the name already exists, so the file has to go first.
    QVERIFY(QFile::remove(path));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    SiteReplacer replacer;
    QSignalSpy finished(&replacer, &SiteReplacer::finished);
    // Should the pipe be opened, a writer lets it go before the replacer waits for its thread.
    const auto release = qScopeGuard([&path] {
        // With O_NONBLOCK this open fails at once when nobody has the pipe open for reading, so in
        // the expected case nothing happens. The guard is declared after the replacer and
        // therefore runs before the replacer is destroyed, also when a check below returns early.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });
    QVERIFY(replacer.start(q, QStringLiteral("paese"), everything(files), nullptr));
    // A plain open of a pipe for reading blocks until a writer comes. Should that happen, the wait
    // runs out after five seconds and the test fails instead of hanging here.
    QVERIFY(finished.wait(5000));
    const auto summary = finished.first().first().value<SiteReplace::Summary>();
    QCOMPARE(summary.failed.size(), size_t(1));
    QCOMPARE(summary.failed.front().path, path);
    QVERIFY2(!summary.failed.front().reason.isEmpty(), "no reason");
    QCOMPARE(summary.files, 1);
    QCOMPARE(site.bytes("altra.html"), QByteArray("<P>paese</P>\n"));
    struct stat status {};
    // lstat() looks at the entry itself. Finding a pipe still there shows that no regular file was
    // put in its place.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
}

// QTEST_MAIN supplies main(). The class with Q_OBJECT is defined in a .cpp file, so the code moc
// generates for it has to be included after it.
QTEST_MAIN(SiteReplaceTest)
#include "tst_sitereplace.moc"
