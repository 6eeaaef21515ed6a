// The messages a previewed page opens (alert, confirm, prompt), in both previews of the real
// window: one is shown as the program's own box; a page that keeps opening them is stopped, and
// the program stays in the user's hands.

#include "document.h"
#include "documenteditor.h"
#include "livepreview.h"
#include "mainwindow.h"
#include "previewbrowser.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>
#include <memory>
#include <optional>

using TestSupport::readBytes;

namespace {

const int engineTimeout = 20000;   // the first page also starts the web engine

QByteArray page(const QByteArray &script)
{
    return "<HTML><HEAD><META charset=\"utf-8\"></HEAD><BODY><P>pagina</P><SCRIPT>" + script
           + "</SCRIPT></BODY></HTML>";
}

// Answers every modal window of the program as it appears, and keeps what it saw.
class Answerer : public QObject
{
public:
    using Answer = std::function<void(QWidget *window, int count)>;

    explicit Answerer(Answer answer) : answer(std::move(answer)) { qApp->installEventFilter(this); }
    ~Answerer() override { qApp->removeEventFilter(this); }

    int count = 0;          // the modal windows seen
    QStringList texts;      // the text of each message box
    QStringList titles;     // their titles
    QList<bool> offers;     // whether each offered to block further messages

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !object->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(object);
        if (!widget->isWindow() || !widget->isModal())
            return false;
        QPointer<QWidget> shown(widget);
        QTimer::singleShot(0, this, [this, shown] {
            if (!shown || !shown->isVisible())
                return;
            ++count;
            if (auto *box = qobject_cast<QMessageBox *>(shown.data())) {
                texts << box->text();
                titles << box->windowTitle();
            } else {
                texts << QString();
                titles << shown->windowTitle();
            }
            const auto *offer = shown->findChild<QCheckBox *>();
            offers << (offer && offer->isVisible()
                       && offer->text() == QStringLiteral("Blocca altri messaggi di questa pagina"));
            answer(shown, count);
            // One that failed to answer is closed all the same, so that a test never hangs.
            if (auto *dialog = qobject_cast<QDialog *>(shown.data()); dialog && dialog->isVisible())
                dialog->reject();
        });
        return false;
    }

private:
    Answer answer;
};

// Presses the button that accepts the window: OK.
void accept(QWidget *window)
{
    if (auto *box = qobject_cast<QMessageBox *>(window)) {
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        return;
    }
    for (QPushButton *button : window->findChildren<QPushButton *>())
        if (button->text().remove(u'&') == QStringLiteral("OK")) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    QFAIL("no OK button");
}

} // namespace

class PageDialogsTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void oneMessageIsShown_data();
    void oneMessageIsShown();
    void endlessMessagesAreStopped_data();
    void endlessMessagesAreStopped();
    void theUserBlocksFurtherMessages_data();
    void theUserBlocksFurtherMessages();

private:
    void showInPreview(bool live);
    QWebEngineView *view() const { return window->findChild<QWebEngineView *>(); }
    QLabel *note(bool live) const;
    QString pageTitle() const { return view() ? view()->title() : QString(); }
    QString shownText() const;

    std::unique_ptr<QTemporaryDir> config;
};

void PageDialogsTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void PageDialogsTest::init()
{
    openWindow();
    window->resize(1000, 700);
}

void PageDialogsTest::cleanup()
{
    closeWindow();   // the web view goes before the application
}

// "Anteprima" or "Anteprima dal vivo" for the active document.
void PageDialogsTest::showInPreview(bool live)
{
    trigger(live ? "livepreview" : "browse");
}

// The note about the page's messages, in the preview that shows it.
QLabel *PageDialogsTest::note(bool live) const
{
    QWidget *preview = live ? static_cast<QWidget *>(window->livePreview()) : window->previewBrowser();
    return preview->findChild<QLabel *>(QStringLiteral("previewPageNote"));
}

// The text of the page shown; empty when it gives none in time.
QString PageDialogsTest::shownText() const
{
    if (!view())
        return QString();
    auto answer = std::make_shared<std::optional<QString>>();
    view()->page()->toPlainText([answer](const QString &text) { *answer = text; });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, 2000))
        return QString();
    return **answer;
}

void PageDialogsTest::oneMessageIsShown_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("typed");      // into the prompt's box
    QTest::addColumn<QString>("answered");   // what the page got
    for (const bool live : {false, true}) {
        const char *preview = live ? "live" : "embedded";
        QTest::addRow("%s, alert", preview) << live << QByteArray("alert('Benvenuti <b>qui</b> & là'); document.title = 'fatto';")
                                             << QString() << QStringLiteral("fatto");
        QTest::addRow("%s, confirm", preview) << live << QByteArray("document.title = confirm('Benvenuti <b>qui</b> & là');")
                                               << QString() << QStringLiteral("true");
        QTest::addRow("%s, prompt", preview) << live << QByteArray("document.title = prompt('Benvenuti <b>qui</b> & là', 'nome');")
                                              << QStringLiteral("Maria") << QStringLiteral("Maria");
    }
}

// A page's single message is shown, as the program's own box, with the page's text as it is.
void PageDialogsTest::oneMessageIsShown()
{
    QFETCH(bool, live);
    QFETCH(QByteArray, script);
    QFETCH(QString, typed);
    QFETCH(QString, answered);
    openAndSelect(QStringLiteral("messaggio.htm"), page(script));
    QString boxText;
    Qt::TextFormat format = Qt::AutoText;
    Answerer answers([&](QWidget *box, int) {
        if (auto *message = qobject_cast<QMessageBox *>(box)) {
            boxText = message->text();
            format = message->textFormat();
        } else if (auto *label = box->findChild<QLabel *>()) {
            boxText = label->text();
            format = label->textFormat();
        }
        if (!typed.isEmpty()) {
            auto *line = box->findChild<QLineEdit *>();
            QVERIFY(line);
            QCOMPARE(line->text(), QStringLiteral("nome"));
            line->setText(typed);
        }
        accept(box);
    });
    showInPreview(live);
    QTRY_COMPARE_WITH_TIMEOUT(pageTitle(), answered, engineTimeout);
    QCOMPARE(answers.count, 1);
    QCOMPARE(answers.titles, QStringList{QStringLiteral("Quillora")});
    QCOMPARE(boxText, QStringLiteral("Benvenuti <b>qui</b> & là"));
    QCOMPARE(format, Qt::PlainText);   // shown as the page wrote it
    QCOMPARE(answers.offers, QList<bool>{false});   // the first is just the message
    QVERIFY(!note(live) || note(live)->isHidden());
}

void PageDialogsTest::endlessMessagesAreStopped_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<QByteArray>("script");
    for (const bool live : {false, true})
        for (const char *call : {"alert", "confirm", "prompt"})
            QTest::addRow("%s, %s", live ? "live" : "embedded", call)
                << live << "for (;;) " + QByteArray(call) + "(\"ancora\");";
}

// A page that opens one message after the other, for ever, gets a few of them shown; then the
// program stops showing them, says so in the preview, and the user goes on: the window saves.
void PageDialogsTest::endlessMessagesAreStopped()
{
    QFETCH(bool, live);
    QFETCH(QByteArray, script);
    const QString path = openAndSelect(QStringLiteral("ciclo.htm"), page(script));
    Answerer answers([](QWidget *box, int) { accept(box); });
    showInPreview(live);
    QTRY_VERIFY_WITH_TIMEOUT(answers.count >= 1, engineTimeout);

    // The note comes after a few messages; no more come while the page goes on.
    QTRY_VERIFY2_WITH_TIMEOUT(note(live) && note(live)->isVisible(),
                              qPrintable(QStringLiteral("%1 messages shown").arg(answers.count)), 5000);
    QVERIFY2(answers.count <= 5, qPrintable(QString::number(answers.count)));
    QVERIFY(!note(live)->text().isEmpty());
    const int shown = answers.count;
    QTest::qWait(1500);
    QCOMPARE(answers.count, shown);
    QVERIFY(!QApplication::activeModalWidget());

    // Back to the document, which the user puts right and saves from the window; the preview
    // shows it, its messages no longer in the way.
    if (!live) {
        auto *resume = window->findChild<QToolBar *>(QStringLiteral("tbToolBar"))->findChild<QPushButton *>(QStringLiteral("Command2"));
        QTest::mouseClick(resume, Qt::LeftButton);
    }
    DocumentEditor *editor = workspace()->activeEditor();
    editor->setSelStart(0);
    editor->setSelLength(int(editor->text().size()));
    QTest::keyClicks(editor->focusProxy(), QStringLiteral("<P>corretto</P>"));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(readBytes(path), QByteArray("<P>corretto</P>"));
    QVERIFY(!workspace()->activeDocument().isChanged());
    if (!live)
        showInPreview(live);
    QTRY_COMPARE_WITH_TIMEOUT(shownText(), QStringLiteral("corretto"), engineTimeout);
    // The live preview shows the same document still, whose messages stay blocked.
    QCOMPARE(note(live)->isVisible(), live);
    QCOMPARE(answers.count, shown);
}

void PageDialogsTest::theUserBlocksFurtherMessages_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("embedded") << false;
    QTest::newRow("live") << true;
}

// A page that opens a message now and then: from the second on, the box offers to block the
// rest, and once the user takes it none comes, while the page goes on asking.
void PageDialogsTest::theUserBlocksFurtherMessages()
{
    QFETCH(bool, live);
    openAndSelect(QStringLiteral("ogni tanto.htm"),
                  page("let n = 0; setInterval(() => { alert('messaggio ' + (++n)); document.title = 'chiesto ' + n; }, 1500);"));
    Answerer answers([](QWidget *box, int count) {
        if (count == 2) {
            auto *offer = box->findChild<QCheckBox *>();
            QVERIFY(offer);
            QTest::mouseClick(offer, Qt::LeftButton, {}, QPoint(4, offer->height() / 2));
            QVERIFY(offer->isChecked());
        }
        accept(box);
    });
    showInPreview(live);
    QTRY_COMPARE_WITH_TIMEOUT(answers.count, 2, engineTimeout);
    QTRY_VERIFY(note(live) && note(live)->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(pageTitle(), QStringLiteral("chiesto 4"), 10000);
    QCOMPARE(answers.count, 2);
    QCOMPARE(answers.texts, (QStringList{QStringLiteral("messaggio 1"), QStringLiteral("messaggio 2")}));
    QCOMPARE(answers.offers, (QList<bool>{false, true}));

    // Another page's message is shown again, as a first one.
    if (!live)
        QTest::mouseClick(window->findChild<QToolBar *>(QStringLiteral("tbToolBar"))->findChild<QPushButton *>(QStringLiteral("Command2")),
                          Qt::LeftButton);
    openAndSelect(QStringLiteral("altra.htm"), page("alert('altra pagina');"));
    if (!live)
        showInPreview(live);
    QTRY_COMPARE_WITH_TIMEOUT(answers.count, 3, engineTimeout);
    QCOMPARE(answers.texts.last(), QStringLiteral("altra pagina"));
    QCOMPARE(answers.offers.last(), false);
    QVERIFY(note(live)->isHidden());
}

QTEST_MAIN(PageDialogsTest)
#include "tst_pagedialogs.moc"
