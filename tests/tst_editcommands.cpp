#include "documenteditor.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "workspace.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>

class EditCommandsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void copyCutPaste();
    void nothingSelected();
    void pasteWithoutText();
    void selectAll_data();
    void selectAll();
    void shortcuts();

private:
    void trigger(const char *name) { window->findChild<QAction *>(QString::fromLatin1(name))->trigger(); }
    DocumentEditor *editor() const { return window->workspace()->activeEditor(); }
    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<MainWindow> window;
};

void EditCommandsTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void EditCommandsTest::init()
{
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void EditCommandsTest::cleanup()
{
    window.reset();
}

void EditCommandsTest::copyCutPaste()
{
    editor()->setText(QStringLiteral("<P>città</P>\r\n<BR>"));
    editor()->setSelStart(3);
    editor()->setSelLength(5);
    trigger("copy");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("città"));
    QCOMPARE(editor()->text(), QStringLiteral("<P>città</P>\r\n<BR>"));
    editor()->setSelStart(8);
    editor()->setSelLength(6);
    trigger("cut");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("</P>\r\n"));
    QCOMPARE(editor()->text(), QStringLiteral("<P>città<BR>"));
    editor()->setSelStart(0);
    editor()->setSelLength(3);
    trigger("paste");
    QCOMPARE(editor()->text(), QStringLiteral("</P>\r\ncittà<BR>"));
    QCOMPARE(editor()->selStart(), 6);
}

void EditCommandsTest::nothingSelected()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("vecchio"));
    editor()->setText(QStringLiteral("abc"));
    editor()->setSelStart(1);
    trigger("copy");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("vecchio"));
    trigger("cut");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    QCOMPARE(editor()->text(), QStringLiteral("abc"));
}

void EditCommandsTest::pasteWithoutText()
{
    auto *data = new QMimeData;   // the clipboard takes it
    data->setData(QStringLiteral("application/x-qt-image"), QByteArray("\x89PNG"));
    QGuiApplication::clipboard()->setMimeData(data);
    editor()->setText(QStringLiteral("uno due"));
    editor()->setSelStart(3);
    editor()->setSelLength(4);
    trigger("paste");
    QCOMPARE(editor()->text(), QStringLiteral("uno"));
}

void EditCommandsTest::selectAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("text") << QStringLiteral("<HTML>\r\n<BODY>è</BODY>\r\n</HTML>");
    // Pages far larger than this open: the whole of it is selected, to its last line.
    const QString line = QStringLiteral("<P>una riga di prova, con è e ò</P>\r\n");
    QTest::newRow("over 20 million characters")
        << line.repeated(20'000'000 / line.size() + 5000) + QStringLiteral("<P>FINE</P>");
}

void EditCommandsTest::selectAll()
{
    QFETCH(QString, text);
    editor()->setText(text);
    editor()->setSelStart(2);
    trigger("selall");
    QCOMPARE(editor()->selStart(), 0);
    QCOMPARE(editor()->selLength(), text.size());
    QCOMPARE(editor()->selText(), text);
}

void EditCommandsTest::shortcuts()
{
    editor()->setText(QStringLiteral("uno due"));
    editor()->setFocus();
    QTRY_VERIFY(editor()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11, Qt::ControlModifier);   // Seleziona tutto
    QCOMPARE(editor()->selLength(), 7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(editor()->text(), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);     // Incolla
    QCOMPARE(editor()->text(), QStringLiteral("uno due"));
}

QTEST_MAIN(EditCommandsTest)
#include "tst_editcommands.moc"
