// The three tag toolbars against their tables: every key's snippet, caret, focus, popups and
// icons. One program for the three, since they are built by the same class from data.

#include "documenteditor.h"
#include "tagtoolbar.h"
#include "unitsupport.h"
#include "toolbartables.h"

#include <QAction>
#include <QCursor>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// What each button must do, written out independently of the program's own tables.
struct ExpectedButton
{
    const char *toolbar;
    const char *key;
    const char *tooltip;
    const char *snippet;    // null: a popup button
    // Whether the editor must hold the focus after the click; if not, it has to stay where it was.
    bool focus;
    // How many characters the caret stands before the end of the snippet. For <P></P> it is 4, the
    // length of </P>, so typing goes on between the tags; for BGSOUND it is 16, which puts the
    // caret between the quotes of SRC.
    int caretBack;
};

// The line breaks are CR LF and count as two characters each, in the text compared and in the
// caret position worked out from the snippet's size.
const char *const listLines = "<SELECT SIZE=3>\r\n<OPTION>Opzione1</OPTION>\r\n<OPTION>Opzione2</OPTION>\r\n"
                              "<OPTION>Opzione3</OPTION>\r\n</SELECT>";
const char *const comboLines = "<SELECT>\r\n<OPTION>Opzione1</OPTION>\r\n<OPTION>Opzione2</OPTION>\r\n"
                               "<OPTION>Opzione3</OPTION>\r\n</SELECT>";

// A row is found by toolbar and key together. The layout test looks up every button here, so a
// button added to a toolbar needs a row here, a place in layout_data and a higher total in
// iconsDistinct.
const ExpectedButton expectedButtons[] = {
    {"Toolbar2", "background", "Immagine di sfondo", "BACKGROUND=\"\"", true, 1},
    {"Toolbar2", "bgcolor", "Colore di sfondo", "BGCOLOR=\"\"", true, 1},
    {"Toolbar2", "bgsound", "Inserisci Suono", "<BGSOUND SRC=\"\" LOOP=INFINITE>", true, 16},
    {"Toolbar2", "paragrafo", "Nuovo paragrafo", "<P></P>", true, 4},
    {"Toolbar2", "href", "Inserisci collegamento ipertestuale", "<A HREF=\"\"></A>", true, 4},
    {"Toolbar2", "image", "Inserisci immagine", "<IMG SRC=\"\">", true, 2},
    {"Toolbar2", "break", "Torna a capo", "<BR>", true, 0},
    {"Toolbar2", "hr", "Linea orizzontale", "<HR>", true, 0},
    {"Toolbar2", "marquee", "Testo scorrevole", "<MARQUEE></MARQUEE>", true, 10},
    {"Toolbar2", "center", "Centra", "<CENTER></CENTER>", true, 9},
    {"Toolbar2", "left", "Paragrafo allineato a sinistra", "<P ALIGN=\"LEFT\"></P>", true, 4},
    {"Toolbar2", "right", "Paragrafo allineato a destra", "<P ALIGN=\"RIGHT\"></P>", true, 4},
    {"Toolbar2", "ol", "Lista numerata", "<OL></OL>", true, 5},
    {"Toolbar2", "ul", "Lista puntata", "<UL></UL>", true, 5},
    {"Toolbar2", "li", "Inserisci voce di lista", "<LI>", true, 0},

    {"Toolbar3", "h1", "Header 1", "<H1></H1>", true, 5},
    {"Toolbar3", "h2", "Header 2", "<H2></H2>", true, 5},
    {"Toolbar3", "h3", "Header 3", "<H3></H3>", true, 5},
    {"Toolbar3", "h4", "Header 4", "<H4></H4>", true, 5},
    {"Toolbar3", "h5", "Header 5", "<H5></H5>", true, 5},
    {"Toolbar3", "h6", "Header 6", "<H6></H6>", true, 5},
    {"Toolbar3", "i", "Carattere corsivo", "<I></I>", true, 4},
    {"Toolbar3", "b", "Carattere grassetto", "<B></B>", true, 4},
    {"Toolbar3", "tt", "Carattere monospaziato", "<TT></TT>", true, 5},
    {"Toolbar3", "u", "Carattere sottolineato", "<U></U>", true, 4},
    {"Toolbar3", "pre", "Paragrafo preformattato", "<PRE></PRE>", true, 6},
    {"Toolbar3", "tcolor", "Colore del testo", "<FONT COLOR=\"\"></FONT>", true, 7},
    {"Toolbar3", "table", "Inserisci tabella", "<TABLE BORDER=\"2\"></TABLE>", true, 8},
    {"Toolbar3", "tableclr", "Colore di sfondo della tabella", "BGCOLOR=\"\"", true, 1},
    {"Toolbar3", "tr", "Nuova fila", "<TR></TR>", true, 5},
    {"Toolbar3", "td", "Nuova cella", "<TD></TD>", true, 5},
    {"Toolbar3", "cellspacing", "Ampiezza della cella", "CELLSPACING=\"\"", true, 1},
    {"Toolbar3", "cellpadding", "Ampiezza degli spazi tra le celle", "CELLPADDING=\"\"", true, 1},
    {"Toolbar3", "fst", "Documento con frame", "<FRAMESET COLS=\"\" ROWS=\"\"></FRAMESET>", true, 11},
    {"Toolbar3", "framesrc", "Percorso del frame", "<FRAME SRC=\"\">", true, 2},
    {"Toolbar3", "jscript", "Inserisci JavaScript", nullptr, false, 0},
    {"Toolbar3", "vbscript", "Inserisci script Visual Basic", nullptr, false, 0},

    {"Toolbar4", "text", "Inserisci stringa di testo", "<INPUT TYPE=\"TEXT\" VALUE=\"Testo\">", false, 0},
    {"Toolbar4", "list", "Inserisci lista", listLines, false, 0},
    {"Toolbar4", "radio", "Inserisci pulsante di opzione", "<INPUT TYPE=\"RADIO\" VALUE=\"Opzione\">", false, 0},
    {"Toolbar4", "reset", "Inserisci bottone reset", "<INPUT TYPE=\"RESET\" VALUE=\"Reset\">", false, 0},
    {"Toolbar4", "submit", "Inserisci bottone invia", "<INPUT TYPE=\"SUBMIT\" VALUE=\"Invio\">", false, 0},
    {"Toolbar4", "form", "Inserisci modulo", "<FORM METHOD=POST ACTION=\"URL DEL PROGRAMMA CGI\"></FORM>", true, 7},
    {"Toolbar4", "combo", "Inserisci menu a tendina", comboLines, false, 0},
    {"Toolbar4", "tbox", "Inserisci riquadro di testo", "<INPUT TYPE=\"TEXTAREA\" ROWS=15 COLS=50 WRAP>", false, 0},
    {"Toolbar4", "check", "Inserisci casella con segno di spunta", "<INPUT TYPE=\"CHECKBOX\" VALUE=\"Casella di scelta\">", false, 0},
};

// Gives null for a pair that has no row. layout checks for that, while button can do without the
// check because its keys come from the same array.
const ExpectedButton *expectedFor(const QString &toolbar, const QString &key)
{
    for (const ExpectedButton &button : expectedButtons)
        if (toolbar == QLatin1String(button.toolbar) && key == QLatin1String(button.key))
            return &button;
    return nullptr;
}

const QString sampleText = QStringLiteral("abcdef");

// Runs answer on the popup menu as soon as it is open; gives up after a few seconds.
void whenPopupOpen(std::function<void(QMenu *)> answer, int triesLeft = 500)
{
    // Call this before the click that opens the popup: the click does not return until the popup
    // has closed, so the answer has to come from a timer running in the popup's own event loop.
    // Each try waits 10 ms and sets up the next, about five seconds for 500 tries. If no menu
    // opens, answer is never called, and the tests notice by what it would have set.
    QTimer::singleShot(10, qApp, [answer = std::move(answer), triesLeft]() mutable {
        // A popup that is not a menu gives null here and counts as not open yet.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu && menu->isVisible())
            answer(menu);
        else if (triesLeft > 0)
            whenPopupOpen(std::move(answer), triesLeft - 1);
    });
}

void chooseItem(QMenu *menu, const char *name)
{
    QAction *item = menu->findChild<QAction *>(QString::fromLatin1(name));
    QVERIFY2(item, name);
    // The click goes through the menu like a user's, at the middle of the item in the menu's own
    // coordinates, so the closing of the popup is tested along with the action.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

} // namespace

// All tests share one window holding the three toolbars, the editor and a line edit. Qt Test calls
// initTestCase once, init before every row and cleanupTestCase at the end. init puts the focus in
// the line edit, prepareEditor sets the text and caret, and clickButton presses a button; a test
// then compares the text, the caret and the place of the focus. As the toolbars live on from test
// to test, whatever a test adds to one has to be taken off again.
class ToolbarsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void layout_data();
    void layout();
    void iconsDistinct();
    void button_data();
    void button();
    void keyWithoutRow_data();
    void keyWithoutRow();
    void popupItems();
    void soloTag_data();
    void soloTag();
    void zuvScript();
    void popupDismissed();
    void editorItems_data();
    void editorItems();
    void cleanupTestCase();

private:
    TagToolBar *toolbar(const QString &name) const;
    void clickButton(TagToolBar *bar, const QString &key);
    void prepareEditor(bool selection);

    // Declared before the window so that it is destroyed after it: the temporary folder stays in
    // place as long as the widgets exist.
    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<QWidget> window;
    // The window owns both the editor and the line edit through their parent, so neither is
    // deleted here, and both pointers are invalid once the window is reset.
    DocumentEditor *editor = nullptr;
    QLineEdit *other = nullptr;
};

void ToolbarsTest::initTestCase()
{
    config = TestSupport::isolateFolders();
    window = std::make_unique<QWidget>();
    // A toolbar moves the buttons that do not fit into an extension popup. The window has to be
    // wide enough for the 22 buttons of Toolbar3, since layout and clickButton need each of them
    // visible.
    window->resize(1000, 400);
    auto *column = new QVBoxLayout(window.get());
    editor = new DocumentEditor(window.get());
    // The toolbars get a function and not the editor itself; here it returns the same editor every
    // time.
    const SnippetTargetLookup lookup = [this] { return editor; };
    for (const ToolbarTable *table : tagToolbars)
        column->addWidget(new TagToolBar(*table, lookup, window.get()));
    column->addWidget(editor, 1);
    // A place for the focus to rest outside the editor. It shows whether a button moved the focus,
    // and its text would show keys that went to the wrong widget.
    other = new QLineEdit(window.get());
    other->setObjectName(QStringLiteral("other"));
    column->addWidget(other);
    window->show();
    window->activateWindow();
    // A widget has the focus only while its window is active, so no focus check would mean
    // anything before this.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void ToolbarsTest::init()
{
    // A closed modal dialog leaves no window active offscreen, where no window manager
    // hands the activation back.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Each row starts with the focus outside the editor; otherwise a button that fails to hand it
    // over would pass unnoticed.
    other->clear();
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
}

void ToolbarsTest::cleanupTestCase()
{
    window.reset();
}

TagToolBar *ToolbarsTest::toolbar(const QString &name) const
{
    return window->findChild<TagToolBar *>(name);
}

void ToolbarsTest::clickButton(TagToolBar *bar, const QString &key)
{
    // The action's object name is its key, which layout checks. Only direct children are searched,
    // so that an item inside one of the bar's popup menus cannot be taken for a button.
    QAction *action = bar->findChild<QAction *>(key, Qt::FindDirectChildrenOnly);
    QVERIFY2(action, qPrintable(key));
    auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
    QVERIFY2(button, qPrintable(key));
    // A button added while the window is showing, as keyWithoutRow does, becomes visible only
    // after the layout has run, so this lets events through until then.
    QTRY_VERIFY2(button->isVisible(), qPrintable(key));
    // For a button with a popup this returns only after the popup has closed and its item has been
    // handled.
    QTest::mouseClick(button, Qt::LeftButton);
}

// "abcdef" with the caret after "abc", or with "cde" selected.
void ToolbarsTest::prepareEditor(bool selection)
{
    editor->setText(sampleText);
    if (selection) {
        // Start 2 and length 3 cover c, d and e, leaving "ab" before and "f" after, the parts that
        // the tests expect around a snippet.
        editor->setSelStart(2);
        editor->setSelLength(3);
        QCOMPARE(editor->selText(), QStringLiteral("cde"));
    } else {
        editor->setSelStart(3);
    }
}

void ToolbarsTest::layout_data()
{
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<QStringList>("buttons");   // "|" for a separator

    QTest::newRow("Toolbar2") << "Toolbar2"
        << QStringList{"background", "bgcolor", "bgsound", "|", "paragrafo", "href", "image", "break", "hr",
                       "marquee", "|", "center", "left", "right", "|", "ol", "ul", "li"};
    QTest::newRow("Toolbar3") << "Toolbar3"
        << QStringList{"h1", "h2", "h3", "h4", "h5", "h6", "|", "i", "b", "tt", "u", "pre", "tcolor", "|",
                       "table", "tableclr", "tr", "td", "cellspacing", "cellpadding", "|", "fst", "framesrc",
                       "|", "jscript", "vbscript"};
    QTest::newRow("Toolbar4") << "Toolbar4"
        << QStringList{"text", "list", "radio", "reset", "submit", "form", "combo", "tbox", "check"};
}

void ToolbarsTest::layout()
{
    QFETCH(QString, toolbar);
    QFETCH(QStringList, buttons);

    TagToolBar *bar = this->toolbar(toolbar);
    QVERIFY(bar);
    QStringList shown;
    for (QAction *action : bar->actions()) {
        if (action->isSeparator()) {
            shown << QStringLiteral("|");
            continue;
        }
        // The key is kept twice, as the action's data and as its object name, and the two must
        // agree.
        const QString key = action->data().toString();
        shown << key;
        QCOMPARE(action->objectName(), key);
        const ExpectedButton *expected = expectedFor(toolbar, key);
        QVERIFY2(expected, qPrintable(key));
        QCOMPARE(action->toolTip(), QString::fromUtf8(expected->tooltip));
        QVERIFY(bar->widgetForAction(action)->isVisible());
    }
    // Compared after the loop as one list, so that order, separators and missing or extra buttons
    // are all covered at once.
    QCOMPARE(shown, buttons);
}

void ToolbarsTest::iconsDistinct()
{
    QList<QImage> seen;
    QStringList keys;
    for (const QString name : {"Toolbar2", "Toolbar3", "Toolbar4"}) {
        TagToolBar *bar = toolbar(name);
        QCOMPARE(bar->iconSize(), QSize(24, 24));
        for (QAction *action : bar->actions()) {
            if (action->isSeparator())
                continue;
            const QImage image = action->icon().pixmap(QSize(24, 24)).toImage();
            QVERIFY2(!image.isNull(), qPrintable(action->objectName()));
            // Images are compared by their pixels, over all three toolbars together, so two keys
            // sharing one picture are caught even on different bars. keys runs in step with seen,
            // so twin also finds the name of the earlier action; value() accepts the -1 of no
            // match and gives an empty string.
            const int twin = seen.indexOf(image);
            QVERIFY2(twin < 0, qPrintable(action->objectName() + u" looks like " + keys.value(twin)));
            seen << image;
            keys << action->objectName();
        }
    }
    // Shows that no button was skipped: 15, 22 and 9 buttons, separators not counted.
    QCOMPARE(seen.size(), 15 + 22 + 9);
}

void ToolbarsTest::button_data()
{
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("selection");

    for (const ExpectedButton &button : expectedButtons) {
        // The two popup buttons insert nothing by themselves; soloTag, zuvScript, popupDismissed
        // and editorItems test them.
        if (!button.snippet)
            continue;
        for (const bool selection : {false, true})
            QTest::addRow("%s %s%s", button.toolbar, button.key, selection ? " over a selection" : "")
                << QString::fromLatin1(button.toolbar) << QString::fromLatin1(button.key) << selection;
    }
}

void ToolbarsTest::button()
{
    QFETCH(QString, toolbar);
    QFETCH(QString, key);
    QFETCH(bool, selection);
    const ExpectedButton &expected = *expectedFor(toolbar, key);
    const QString snippet = QString::fromUtf8(expected.snippet);

    prepareEditor(selection);
    // A snippet replaces the selection, so it starts at 2 and only "f" follows; without one it
    // goes in at the caret, 3, before "def". For paragrafo without a selection the text is
    // "abc<P></P>def" and the caret stands at 3 + 7 - 4 = 6, between the tags.
    const int at = selection ? 2 : 3;
    const QString after = selection ? QStringLiteral("f") : QStringLiteral("def");
    clickButton(this->toolbar(toolbar), key);

    QCOMPARE(editor->text(), sampleText.left(at) + snippet + after);
    if (expected.focus)
        QVERIFY(editor->hasFocus());
    else
        QVERIFY(other->hasFocus());
    // The caret may be placed only when later events are handled, so this waits for it. It is
    // expected in the right place even for buttons that leave the focus alone.
    QTRY_COMPARE(editor->selStart(), at + int(snippet.size()) - expected.caretBack);
    QCOMPARE(editor->selLength(), 0);
    // Nothing else moved, and no keystroke went astray.
    QCoreApplication::processEvents();
    QCOMPARE(editor->selStart(), at + int(snippet.size()) - expected.caretBack);
    QVERIFY(other->text().isEmpty());
}

void ToolbarsTest::keyWithoutRow_data()
{
    QTest::addColumn<QString>("key");
    // Toolbar3 has a key "b", so this row and the next show that keys are matched exactly, with no
    // change of case and no trimming.
    QTest::newRow("other case") << "B";
    QTest::newRow("padded") << " b";
    QTest::newRow("unknown") << "nonexistent";
    QTest::newRow("empty") << "";
}

void ToolbarsTest::keyWithoutRow()
{
    QFETCH(QString, key);
    TagToolBar *bar = toolbar(QStringLiteral("Toolbar3"));
    QAction *stranger = bar->addAction(QStringLiteral("?"));
    // The name is only for clickButton to find the action by; the key under test is in the data.
    stranger->setObjectName(QStringLiteral("stranger"));
    stranger->setData(key);

    prepareEditor(true);
    clickButton(bar, QStringLiteral("stranger"));
    QCoreApplication::processEvents();
    // A key without a row must do nothing at all: the text and the selection stay, and the focus
    // is not handed to the editor either.
    QCOMPARE(editor->text(), sampleText);
    QCOMPARE(editor->selText(), QStringLiteral("cde"));
    QVERIFY(other->hasFocus());
    // Deleting the action takes it off the bar, which the tests that follow share.
    delete stranger;
}

void ToolbarsTest::popupItems()
{
    TagToolBar *bar = toolbar(QStringLiteral("Toolbar3"));
    const auto itemsOf = [](QMenu *menu) {
        QStringList items;
        for (QAction *action : menu->actions())
            items << action->objectName() + u'=' + action->text();
        return items;
    };
    QMenu *jscript = bar->popupMenu(QStringLiteral("jscript"));
    QVERIFY(jscript);
    QCOMPARE(jscript->title(), QStringLiteral("jscript"));
    QCOMPARE(itemsOf(jscript),
             (QStringList{"zuvscript=ZUV script", "edjsc=Editor di Java Script", "solotag=Solo tag"}));
    // The menu's own name, visualb, differs from its title and from the key of its button, both
    // vbscript, so the three cannot stand in for each other.
    QMenu *visualb = bar->popupMenu(QStringLiteral("visualb"));
    QVERIFY(visualb);
    QCOMPARE(visualb->title(), QStringLiteral("vbscript"));
    QCOMPARE(itemsOf(visualb), (QStringList{"edscri=Editor di VBscript", "solotagvb=Solo tag"}));
    // A bar knows only its own popups; asking Toolbar2 for one of Toolbar3 gives null.
    QVERIFY(!toolbar(QStringLiteral("Toolbar2"))->popupMenu(QStringLiteral("jscript")));
}

void ToolbarsTest::soloTag_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("snippet");
    QTest::addColumn<bool>("selection");

    for (const bool selection : {false, true}) {
        const char *suffix = selection ? " over a selection" : "";
        // The columns are the button's key, the name of the menu it opens, the item to choose and
        // the snippet expected.
        QTest::addRow("jscript%s", suffix) << "jscript" << "jscript" << "solotag"
                                           << "<SCRIPT LANGUAGE=JAVASCRIPT></SCRIPT>" << selection;
        QTest::addRow("vbscript%s", suffix) << "vbscript" << "visualb" << "solotagvb"
                                            << "<SCRIPT LANGUAGE=VBSCRIPT></SCRIPT>" << selection;
    }
}

void ToolbarsTest::soloTag()
{
    QFETCH(QString, button);
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, snippet);
    QFETCH(bool, selection);

    prepareEditor(selection);
    const int at = selection ? 2 : 3;
    const QString after = selection ? QStringLiteral("f") : QStringLiteral("def");
    const QPoint pointer(120, 90);
    // The menu must open at the pointer, so the pointer goes to a known point before the click.
    QCursor::setPos(pointer);
    QString openedMenu;
    QPoint openedAt;
    // Only records what it sees, because a failed QCOMPARE in here would leave the lambda and not
    // the test; the values are compared after the click has returned. The references stay valid
    // because the popup closes while this function is still running.
    whenPopupOpen([&, item](QMenu *popup) {
        openedMenu = popup->objectName();
        openedAt = popup->pos();
        chooseItem(popup, qPrintable(item));
    });
    clickButton(toolbar(QStringLiteral("Toolbar3")), button);

    QCOMPARE(openedMenu, menu);
    QCOMPARE(openedAt, pointer);
    QCOMPARE(editor->text(), sampleText.left(at) + snippet + after);
    QVERIFY(editor->hasFocus());
    // The closing </SCRIPT> has 9 characters, so the caret stands between the tags. For JavaScript
    // without a selection that is 3 + 37 - 9 = 31.
    QTRY_COMPARE(editor->selStart(), at + int(snippet.size()) - 9);
    QCOMPARE(editor->selLength(), 0);
    QVERIFY(!QApplication::activePopupWidget());
}

void ToolbarsTest::zuvScript()
{
    prepareEditor(true);
    bool chosen = false;
    whenPopupOpen([&](QMenu *popup) {
        chooseItem(popup, "zuvscript");
        // Without this flag the test would also pass if no popup had opened, since all it checks
        // afterwards is that nothing changed.
        chosen = true;
    });
    TagToolBar *bar = toolbar(QStringLiteral("Toolbar3"));
    // The spies have to be in place before the click, as any signal would be sent during it.
    QSignalSpy javaScript(bar, &TagToolBar::javaScriptEditorRequested);
    QSignalSpy vbScript(bar, &TagToolBar::vbScriptEditorRequested);
    clickButton(bar, QStringLiteral("jscript"));

    QVERIFY(chosen);
    QCoreApplication::processEvents();
    QCOMPARE(editor->text(), sampleText);
    // The selection must survive too: the item neither inserts a snippet nor asks for a script
    // editor.
    QCOMPARE(editor->selText(), QStringLiteral("cde"));
    QCOMPARE(javaScript.count(), 0);
    QCOMPARE(vbScript.count(), 0);
    // The button still hands the focus to the editor once the popup has closed.
    QVERIFY(editor->hasFocus());
}

void ToolbarsTest::popupDismissed()
{
    prepareEditor(false);
    bool dismissed = false;
    whenPopupOpen([&](QMenu *popup) {
        // Escape goes to the menu itself and closes it with no item chosen.
        QTest::keyClick(popup, Qt::Key_Escape);
        dismissed = true;
    });
    clickButton(toolbar(QStringLiteral("Toolbar3")), QStringLiteral("vbscript"));

    QVERIFY(dismissed);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(editor->text(), sampleText);
    QCOMPARE(editor->selStart(), 3);
    // Even with nothing chosen the button hands the focus to the editor, and the caret stays where
    // it was.
    QVERIFY(editor->hasFocus());
}

void ToolbarsTest::editorItems_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("javaScript");

    QTest::newRow("Editor di Java Script") << "jscript" << "edjsc" << true;
    QTest::newRow("Editor di VBscript") << "vbscript" << "edscri" << false;
}

void ToolbarsTest::editorItems()
{
    QFETCH(QString, button);
    QFETCH(QString, item);
    QFETCH(bool, javaScript);

    TagToolBar *bar = toolbar(QStringLiteral("Toolbar3"));
    QStringList events;
    // Stands in for the script editor: a modal dialog, closed by the user, after which the
    // focus is somewhere other than the document.
    const auto showEditor = [&](const QString &which) {
        events << which;
        QDialog dialog(window.get());
        dialog.setObjectName(which);
        // exec returns only when the dialog has been closed, so "closed" enters the list after
        // that, while the toolbar is still waiting for its signal to return.
        dialog.exec();
        // Takes the focus away on purpose. If the toolbar gave the editor the focus before sending
        // the signal and not after, the last check would fail.
        other->setFocus();
        events << QStringLiteral("closed");
    };
    // The lambdas use this function's local variables while the bar lives on, so both connections
    // are cut right after the click. Both signals are connected, so that a wrong one shows up as
    // the wrong form in events.
    QMetaObject::Connection js = connect(bar, &TagToolBar::javaScriptEditorRequested, this,
                                         [&] { showEditor(QStringLiteral("Form7")); });
    QMetaObject::Connection vb = connect(bar, &TagToolBar::vbScriptEditorRequested, this,
                                         [&] { showEditor(QStringLiteral("Form8")); });

    prepareEditor(false);
    TestSupport::ModalAnswers answers;
    QString dialogShown;
    // Set up before the click, because the dialog blocks it: only an answer already waiting can
    // close the dialog.
    answers.then([&](QWidget *dialog) {
        dialogShown = dialog->objectName();
        static_cast<QDialog *>(dialog)->reject();
    });
    // Two waits are nested in the one click: first this answer picks the item in the popup, then
    // the one above rejects the dialog that the item leads to.
    whenPopupOpen([item](QMenu *popup) { chooseItem(popup, qPrintable(item)); });
    clickButton(bar, button);
    disconnect(js);
    disconnect(vb);

    const QString form = javaScript ? QStringLiteral("Form7") : QStringLiteral("Form8");
    // The exact list shows that one signal was sent, once, and that its dialog was closed before
    // the click returned.
    QCOMPARE(events, (QStringList{form, QStringLiteral("closed")}));
    QCOMPARE(dialogShown, form);
    QVERIFY(answers.allUsed());
    QVERIFY(answers.unexpected.isEmpty());
    QCOMPARE(editor->text(), sampleText);
    // The focus step ran after the editor dialog had closed and moved the focus away: once
    // the window is active again, the editor holds the focus.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(editor->hasFocus());
}

// Widgets, icons and popups need a full QApplication, which this macro creates before it runs the
// tests.
QTEST_MAIN(ToolbarsTest)
#include "tst_toolbars.moc"
