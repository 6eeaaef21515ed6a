// The spelling dictionary is read while the program goes on: a page opened and typed into at
// once after the start is not held up by the reading, and its misspelt words are underlined
// once the dictionary is there.

#include "documenteditor.h"
#include "speller.h"
#include "spellunderline.h"
#include "windowfixture.h"

#include <QSemaphore>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

#include <atomic>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int spellIndicator = SpellUnderline::indicator;

// The words of a dictionary, given through a named pipe only once released: whoever opens the
// pipe to read them waits until then. After a long while they are let through anyway, so that
// a program that waits for them is not held for ever.
class HeldWords
{
public:
    HeldWords(const QString &pipe, const QByteArray &words)
        : thread([this, path = QFile::encodeName(pipe), words] { feed(path, words); })
    {
    }
    ~HeldWords()
    {
        gate.release();
        thread.join();
    }
    void release() { gate.release(); }
    // Whether the words were let through, by release() or after the long while.
    bool letThrough() const { return let; }

private:
    void feed(const QByteArray &path, const QByteArray &words)
    {
        gate.tryAcquire(1, 10000);
        let = true;
        // Without a reader the pipe cannot be opened for writing: wait for one, a while.
        int fd = -1;
        for (int tries = 0; tries < 30000 && fd < 0; ++tries) {
            fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd < 0 && errno == ENXIO)
                ::usleep(1000);
            else if (fd < 0)
                return;
        }
        if (fd < 0)
            return;
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        for (qsizetype written = 0; written < words.size();) {
            const ssize_t put = ::write(fd, words.constData() + written, size_t(words.size() - written));
            if (put <= 0)
                break;
            written += put;
        }
        ::close(fd);
    }

    QSemaphore gate;
    std::atomic<bool> let{false};
    std::thread thread;
};

bool marked(QsciScintilla *view, qsizetype offset)
{
    view->viewport()->repaint();
    const long position = view->SendScintilla(QsciScintillaBase::SCI_POSITIONRELATIVE, 0, long(offset));
    return view->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, spellIndicator, position) != 0;
}

} // namespace

class SpellingLoadTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void pageTypedIntoWhileTheDictionaryLoads();

private:
    std::unique_ptr<QTemporaryDir> config;
};

void SpellingLoadTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void SpellingLoadTest::cleanup()
{
    closeWindow();
}

void SpellingLoadTest::pageTypedIntoWhileTheDictionaryLoads()
{
    // The system's dictionary, its words held back in a pipe until the test lets them through.
    const QString system = Speller::dictionaryFolder() + QStringLiteral("/it_IT");
    QTemporaryDir folder;
    const QString held = folder.filePath(QStringLiteral("it_IT"));
    QVERIFY(QFile::copy(system + QStringLiteral(".aff"), held + QStringLiteral(".aff")));
    QCOMPARE(::mkfifo(QFile::encodeName(held + QStringLiteral(".dic")).constData(), 0600), 0);
    const QByteArray words = TestSupport::readBytes(system + QStringLiteral(".dic"));
    QVERIFY(!words.isEmpty());
    SpellUnderline::setDictionary(held);
    HeldWords pipe(held + QStringLiteral(".dic"), words);

    openWindow();
    openAndSelect(QStringLiteral("pagina.htm"), "<P>Il gatto dorme sulla sedja.</P>\r\n");
    DocumentEditor *editor = workspace()->activeEditor();
    auto *view = editor->findChild<QsciScintilla *>();
    QVERIFY(view);
    QTest::keyClick(editor->focusProxy(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor->focusProxy(), QStringLiteral("Un tavolo stancho."));
    // Longer than the screen takes to be checked once it is still, keys and all.
    QTest::qWait(3 * SpellUnderline::delayMs);
    QVERIFY2(!pipe.letThrough(), "the window waited for the dictionary");
    const QString text = editor->text();
    QCOMPARE(text, QStringLiteral("<P>Il gatto dorme sulla sedja.</P>\r\nUn tavolo stancho."));
    QVERIFY(!marked(view, text.indexOf(u"sedja")));

    pipe.release();
    QTRY_VERIFY(marked(view, text.indexOf(u"sedja")));
    QVERIFY(marked(view, text.indexOf(u"stancho")));
    for (const char *word : {"gatto", "dorme", "tavolo"})
        QVERIFY2(!marked(view, text.indexOf(QString::fromLatin1(word))), word);
}

QTEST_MAIN(SpellingLoadTest)
#include "tst_spellingload.moc"
