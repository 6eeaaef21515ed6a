/*
 * Drives a DocumentEditor in a shown window through simulated keys, and checks its help with HTML:
 * end tags added, completion lists, marks on the matching tags, and spelling underlines. Each case
 * gets a new window and editor. Text and caret go in and come out through the editor, while lists
 * and marks are read by sending messages to the QsciScintilla inside it. Marks depend on painting
 * and on queued events, so the cases let events run before they look, and spelling cases either
 * ask for the check at once or wait for its timer.
 */
#include "documenteditor.h"
#include "spellunderline.h"
#include "unitsupport.h"

#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

// The Scintilla header names its sections with the bare Qt keywords. The two macros supply them
// for that include alone and are undefined right after it, so the rest of the source keeps to
// Q_SIGNALS and Q_SLOTS.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

namespace {

// Marks are looked up by indicator number, so both constants have to equal the numbers the editor
// draws with. With another number marked() would read an indicator that nobody sets.
constexpr int tagIndicator = 20;
constexpr int spellIndicator = 21;

using Base = QsciScintillaBase;

// SendScintilla is overloaded on integers and pointers, and a literal 0 fits several of them. The
// typed parameters here settle every call on the integer form.
long send(QsciScintilla *view, unsigned int message, unsigned long w = 0, long l = 0)
{
    return view->SendScintilla(message, w, l);
}

} // namespace

class WritingAidsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Qt Test runs init() before and cleanup() after every test function, and again for each data
    // row, so switches set on one editor never reach the next row.
    void init();
    void cleanup();

    void autoClose_data();
    void autoClose();
    void autoCloseUndo();
    void completion_data();
    void completion();
    void completionEscape();
    void completionBeyondTheScreen_data();
    void completionBeyondTheScreen();
    void tagMatching_data();
    void tagMatching();
    void tagMatchingAcrossDisplayCut();
    void tagMarksFollowTyping();
    void tagMarksInALongPageTypedAtItsTop();
    void spelling();
    void spellingMenu();
    void spellingRestsOnceChecked();
    void keyChecksItsLineAgain();

private:
    // The editor's text with the caret shown as "|".
    QString textWithCaret() const;
    // The text must hold one "|", which is taken out and becomes the caret: "x|y" gives the text
    // "xy" with the caret at 1.
    void setTextWithCaret(const QString &text);
    void type(const QString &text);
    // The offset counts characters of the component's text. That equals an offset in
    // editor->text() as long as a long line has not been cut for display.
    bool marked(int indicator, int offset) const;
    // Opens the context menu on the character at offset and runs action on it.
    void contextMenuAt(int offset, const std::function<void(QMenu *)> &action);

    // Holding the pointer keeps the isolated folder on disk for the whole run, since a
    // QTemporaryDir removes its folder when destroyed.
    std::unique_ptr<QTemporaryDir> config;
    QTemporaryDir data;
    std::unique_ptr<QWidget> window;
    // Neither pointer is owned here. Both widgets belong to the window through their Qt parents,
    // so the pointers are valid only between init() and cleanup().
    DocumentEditor *editor = nullptr;
    QsciScintilla *view = nullptr;
};

void WritingAidsTest::initTestCase()
{
    config = TestSupport::isolateFolders();
    // Set before the first editor exists, so that the personal dictionary lands in the temporary
    // folder, where spellingMenu() reads it back.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
}

void WritingAidsTest::init()
{
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    editor = new DocumentEditor(window.get());
    layout->addWidget(editor);
    window->resize(700, 400);
    window->show();
    // Marks appear with painting, so the window has to be really on screen before a case starts.
    // When a check fails in init(), Qt Test does not run the case itself.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    view = editor->findChild<QsciScintilla *>();
    QVERIFY(view);
    editor->giveFocus();
}

void WritingAidsTest::cleanup()
{
    // Destroys the editor and the Scintilla view along with the window, their parent.
    window.reset();
}

QString WritingAidsTest::textWithCaret() const
{
    QString text = editor->text();
    // The bar goes in at the selection's start, so with nothing selected it shows the caret.
    return text.insert(editor->selStart(), u'|');
}

void WritingAidsTest::setTextWithCaret(const QString &text)
{
    const qsizetype caret = text.indexOf(u'|');
    editor->setText(QString(text).remove(caret, 1));
    editor->setSelStart(int(caret));
    // The marks of the tags and brackets follow the caret once the screen is painted.
    QCoreApplication::processEvents();
}

void WritingAidsTest::type(const QString &text)
{
    // The keys go to the view as if pressed by a user, so whatever the editor does on a typed
    // character runs after each one, not once for the whole string.
    QTest::keyClicks(view, text);
}

bool WritingAidsTest::marked(int indicator, int offset) const
{
    // repaint() paints before it returns, unlike update(), so marks that are set while painting
    // are there when the next lines ask.
    view->viewport()->repaint();
    // Scintilla positions count bytes, offsets count characters. In UTF-8, the second accented
    // letter of "<p>perché è" is character 10 but byte 11, and SCI_POSITIONRELATIVE does this
    // conversion.
    const long position = send(view, Base::SCI_POSITIONRELATIVE, 0, offset);
    return send(view, Base::SCI_INDICATORVALUEAT, indicator, position) != 0;
}

void WritingAidsTest::contextMenuAt(int offset, const std::function<void(QMenu *)> &action)
{
    const long position = send(view, Base::SCI_POSITIONRELATIVE, 0, offset);
    // The position gives the top left corner of the character. A few pixels right and down put the
    // click within it and not on the border with its neighbour.
    const QPoint point(int(send(view, Base::SCI_POINTXFROMPOSITION, 0, position)) + 2,
                       int(send(view, Base::SCI_POINTYFROMPOSITION, 0, position)) + 4);
    bool ran = false;
    // Armed before the event is sent, because a menu that runs its own loop would hold sendEvent()
    // until closed. A failed QVERIFY leaves only the lambda: without a menu, ran stays false and
    // the final check fails as well.
    QTimer::singleShot(50, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        action(menu);
        menu->close();
        ran = true;
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, view->viewport()->mapToGlobal(point));
    QApplication::sendEvent(view->viewport(), &event);
    QTRY_VERIFY(ran);
}

void WritingAidsTest::autoClose_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    // The end tag repeats the name in the case it was typed in, and drops the attributes, as the
    // Table row shows.
    QTest::newRow("upper") << "|" << "<B>" << "<B>|</B>";
    QTest::newRow("lower") << "|" << "<p>" << "<p>|</p>";
    QTest::newRow("mixed, attributes") << "x|y" << "<Table border=\"1\">" << "x<Table border=\"1\">|</Table>y";
    QTest::newRow("in a page") << "<HTML>\r\n<BODY>\r\n|\r\n</BODY>\r\n</HTML>" << "<ul>"
                               << "<HTML>\r\n<BODY>\r\n<ul>|</ul>\r\n</BODY>\r\n</HTML>";
    // Elements that take no content get no end tag, whatever the case of their name and with or
    // without attributes.
    QTest::newRow("void BR") << "|" << "<BR>" << "<BR>|";
    QTest::newRow("void img") << "|" << "<img src=\"a.png\">" << "<img src=\"a.png\">|";
    QTest::newRow("void INPUT") << "|" << "<INPUT TYPE=\"TEXT\">" << "<INPUT TYPE=\"TEXT\">|";
    QTest::newRow("void meta") << "|" << "<meta charset=utf-8>" << "<meta charset=utf-8>|";
    QTest::newRow("end tag") << "<b>x|" << "</b>" << "<b>x</b>|";
    QTest::newRow("self closed") << "|" << "<span/>" << "<span/>|";
    QTest::newRow("doctype") << "|" << "<!DOCTYPE html>" << "<!DOCTYPE html>|";
    QTest::newRow("comment") << "<!-- |" << "<b>" << "<!-- <b>|";
    // Inside a script, a style or a comment "<b>" is only text, so nothing is added.
    QTest::newRow("script") << "<SCRIPT>\r\nvar s = '|';\r\n</SCRIPT>" << "<b>"
                            << "<SCRIPT>\r\nvar s = '<b>|';\r\n</SCRIPT>";
    QTest::newRow("style") << "<STYLE>\r\n|\r\n</STYLE>" << "<b>" << "<STYLE>\r\n<b>|\r\n</STYLE>";
    // An end tag that already follows the caret serves the new start tag, and no second one is
    // added.
    QTest::newRow("already closed") << "|</b>" << "<b>" << "<b>|</b>";
}

void WritingAidsTest::autoClose()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    // Needed in each row, since a new editor starts with this switch off, as autoCloseUndo()
    // shows.
    editor->setAutoClose(true);
    setTextWithCaret(before);
    type(typed);
    QCOMPARE(textWithCaret(), after);
}

void WritingAidsTest::autoCloseUndo()
{
    // Off at first: typing gives what is typed.
    setTextWithCaret(QStringLiteral("|"));
    type(QStringLiteral("<B>"));
    QCOMPARE(textWithCaret(), QStringLiteral("<B>|"));
    editor->setAutoClose(true);
    setTextWithCaret(QStringLiteral("<P>|</P>"));
    type(QStringLiteral("<I>"));
    QCOMPARE(textWithCaret(), QStringLiteral("<P><I>|</I></P>"));
    // One undo takes the end tag away and leaves what was typed.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    // The added end tag is an undo step of its own. If it were joined to the typing, the same undo
    // would take "<I>" away too.
    QCOMPARE(editor->text(), QStringLiteral("<P><I></P>"));
    // Switched off, nothing is added.
    editor->setAutoClose(false);
    setTextWithCaret(QStringLiteral("|"));
    type(QStringLiteral("<B>"));
    QCOMPARE(textWithCaret(), QStringLiteral("<B>|"));
}

void WritingAidsTest::completion_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");   // the list's choice after typing
    QTest::addColumn<int>("key");            // which takes it
    QTest::addColumn<QString>("after");
    // The case of the typed letters picks the case of the names: "<TA" offers TABLE, "<tex" offers
    // textarea.
    QTest::newRow("element") << "|" << "<TA" << "TABLE" << int(Qt::Key_Return) << "<TABLE|";
    QTest::newRow("element lower") << "|" << "<tex" << "textarea" << int(Qt::Key_Tab) << "<textarea|";
    QTest::newRow("after <") << "|" << "<" << "A" << int(Qt::Key_Return) << "<A|";
    QTest::newRow("attribute") << "|" << "<IMG AL" << "ALIGN" << int(Qt::Key_Return) << "<IMG ALIGN|";
    // "AL" alone stops at ALIGN, as in the row above, and the T moves the choice on to ALT. The
    // space inside the quoted file name must not be taken for the end of the value.
    QTest::newRow("attribute narrowed") << "<IMG SRC=\"a b.png\"|>" << " ALT" << "ALT" << int(Qt::Key_Tab)
                                        << "<IMG SRC=\"a b.png\" ALT|>";
    QTest::newRow("td attribute") << "<td|>" << " colsp" << "colspan" << int(Qt::Key_Return) << "<td colspan|>";
    // The list shows the name, two spaces and the character, but taking the item inserts only the
    // name and a semicolon.
    QTest::newRow("reference") << "caff|" << "&egra" << "egrave  \u00e8" << int(Qt::Key_Return)
                               << "caff&egrave;|";
    // Names of references differ by case, so "&Ag" has to choose Agrave and not agrave.
    QTest::newRow("reference case") << "|" << "&Ag" << "Agrave  \u00c0" << int(Qt::Key_Tab) << "&Agrave;|";
}

void WritingAidsTest::completion()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    QFETCH(int, key);
    QFETCH(QString, after);
    editor->setAutoClose(false);
    setTextWithCaret(before);
    type(typed);
    QVERIFY(send(view, Base::SCI_AUTOCACTIVE));
    // Scintilla copies the chosen item into this buffer, which must therefore be longer than the
    // item. The zero bytes end the string when it is read back.
    QByteArray current(256, '\0');
    send(view, Base::SCI_AUTOCGETCURRENTTEXT, 0, reinterpret_cast<long>(current.data()));
    QCOMPARE(QString::fromUtf8(current.constData()), selected);
    QTest::keyClick(view, Qt::Key(key));
    // Return or Tab is used up by the list. The next comparison would show a line break or a tab
    // if the key also reached the text.
    QVERIFY(!send(view, Base::SCI_AUTOCACTIVE));
    QCOMPARE(textWithCaret(), after);
}

void WritingAidsTest::completionEscape()
{
    setTextWithCaret(QStringLiteral("|"));
    type(QStringLiteral("<TA"));
    QVERIFY(send(view, Base::SCI_AUTOCACTIVE));
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!send(view, Base::SCI_AUTOCACTIVE));
    QCOMPARE(textWithCaret(), QStringLiteral("<TA|"));
    // Nothing is offered in a comment, nor in plain text after a space, nor when off.
    setTextWithCaret(QStringLiteral("<!-- |"));
    type(QStringLiteral("<"));
    QVERIFY(!send(view, Base::SCI_AUTOCACTIVE));
    setTextWithCaret(QStringLiteral("<p>uno|"));
    type(QStringLiteral(" "));
    QVERIFY(!send(view, Base::SCI_AUTOCACTIVE));
    editor->setCompletion(false);
    setTextWithCaret(QStringLiteral("|"));
    type(QStringLiteral("<"));
    QVERIFY(!send(view, Base::SCI_AUTOCACTIVE));
}

void WritingAidsTest::completionBeyondTheScreen_data()
{
    // Where the window goes, against the screens' edges: x and y of its top-left corner, each
    // as an edge (-1 left or top, 1 right or bottom, 0 where it is) and pixels from it.
    QTest::addColumn<QPoint>("edge");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("caretOnScreen");
    QTest::newRow("past the right edge") << QPoint(1, 0) << QPoint(-4, 0) << false;
    // The window is 700 wide, so at -660 only its last 40 pixels are on the screen, and the caret,
    // near the left side, is off it.
    QTest::newRow("past the left edge") << QPoint(-1, 0) << QPoint(-660, 0) << false;
    QTest::newRow("above the top") << QPoint(0, -1) << QPoint(0, -360) << false;
    QTest::newRow("below the bottom") << QPoint(0, 1) << QPoint(0, -4) << false;
    QTest::newRow("far away") << QPoint(1, 1) << QPoint(5000, 5000) << false;
    // Here about the leftmost 300 pixels stay visible, and the caret is among them, so the list
    // must open even though the window is cut.
    QTest::newRow("partly off, caret on") << QPoint(1, 0) << QPoint(-300, 0) << true;
}

// The list is placed by the screen that holds the caret: with the caret on no screen, typing
// "<" goes on without one (and without bringing the program down).
void WritingAidsTest::completionBeyondTheScreen()
{
    QFETCH(QPoint, edge);
    QFETCH(QPoint, offset);
    QFETCH(bool, caretOnScreen);
    // The virtual geometry joins all screens, so a position past its edge is not simply on the
    // next monitor.
    const QRect screens = QGuiApplication::primaryScreen()->virtualGeometry();
    // A side of 0 gives the low edge, just as -1 does. Edge (1, 0) with offset (-4, 0) puts the
    // corner 4 pixels before the right edge, at the very top.
    const auto along = [](int side, int low, int high) { return side < 0 ? low : side > 0 ? high : low; };
    const QPoint corner(along(edge.x(), screens.left(), screens.right()) + offset.x(),
                        along(edge.y(), screens.top(), screens.bottom()) + offset.y());
    window->move(corner);
    // A window system may carry out a move later, so the position is polled until it is the one
    // asked for.
    QTRY_COMPARE(window->pos(), corner);
    setTextWithCaret(QStringLiteral("<p>|"));
    const long caret = send(view, Base::SCI_GETCURRENTPOS);
    const QPoint point = view->viewport()->mapToGlobal(QPoint(int(send(view, Base::SCI_POINTXFROMPOSITION, 0, caret)),
                                                              int(send(view, Base::SCI_POINTYFROMPOSITION, 0, caret))));
    // Checks the row's own premise first: if the caret were not where the row says, the answer
    // about the list would mean nothing.
    QCOMPARE(QGuiApplication::screenAt(point) != nullptr, caretOnScreen);
    type(QStringLiteral("<ta"));
    QCOMPARE(bool(send(view, Base::SCI_AUTOCACTIVE)), caretOnScreen);
    type(QStringLiteral("ble>"));
    // No "</table>" is expected, because automatic closing is off in a new editor.
    QCOMPARE(textWithCaret(), QStringLiteral("<p><table>|"));
}

void WritingAidsTest::tagMatching_data()
{
    // The caret at "|"; the characters of the two tags marked are those inside [ ].
    QTest::addColumn<QString>("text");
    QTest::newRow("inside") << "<p>[<B>]x|y[</B>]</p>";
    QTest::newRow("across lines") << "[<TABLE BORDER=\"2\">]\r\n<TR><TD>a</TD></TR>|\r\n[</TABLE>]";
    // With the caret within an end tag, that tag's own pair is marked, here the inner div and not
    // the one around it.
    QTest::newRow("on the end tag") << "<div>[<div>]x[</d|iv>]</div>";
    // The "</ul>" in the comment closes nothing, and the li without an end tag does not hide the
    // list around it.
    QTest::newRow("after a comment") << "[<ul>]<!-- </ul> --><li>|[</ul>]";
    QTest::newRow("accents") << "[<p>]perch\u00e9 \u00e8 |cos\u00ec[</p>]";
}

void WritingAidsTest::tagMatching()
{
    QFETCH(QString, text);
    QString plain = text;
    plain.remove(u'[').remove(u']');
    setTextWithCaret(plain);
    QString expected = text;
    expected.remove(u'|');
    plain.remove(u'|');
    QString shown;
    bool inside = false;
    int offset = 0;
    // Every character is compared, so a mark too many fails like a missing one. Brackets only
    // switch the expectation and take no offset: "<p>[<B>]x|y[</B>]</p>" expects marks at 3 to 5
    // and 8 to 11 of 16 characters.
    for (const QChar c : expected) {
        if (c == u'[' || c == u']') {
            inside = c == u'[';
            continue;
        }
        QCOMPARE(marked(tagIndicator, offset), inside);
        ++offset;
    }
    QCOMPARE(offset, plain.size());
}

// Typing between the two tags leaves exactly the tags marked, moved with the text; typing into
// a tag moves the marks to the new pair.
void WritingAidsTest::tagMarksFollowTyping()
{
    // Shows marked characters in upper case, so the sample texts are all lower case. Signs such as
    // "<" and "/" look the same either way, and only letters tell.
    const auto marks = [this] {
        QString shown;
        const QString text = editor->text();
        for (int offset = 0; offset < text.size(); ++offset)
            shown += marked(tagIndicator, offset) ? text.at(offset).toUpper() : text.at(offset);
        return shown;
    };
    setTextWithCaret(QStringLiteral("<ul><li>uno|</li></ul>"));
    QCOMPARE(marks(), QStringLiteral("<ul><LI>uno</LI></ul>"));
    type(QStringLiteral(" e due"));
    QCoreApplication::processEvents();
    QCOMPARE(marks(), QStringLiteral("<ul><LI>uno e due</LI></ul>"));
    // Offset 3 is just before the ">" of "<ul>", so the caret is inside that tag and its pair
    // takes over the marks.
    editor->setSelStart(3);
    QCoreApplication::processEvents();
    QCOMPARE(marks(), QStringLiteral("<UL><li>uno e due</li></UL>"));
    editor->setSelStart(2);
    type(QStringLiteral("l"));
    QCoreApplication::processEvents();
    // "<ull>" has no end tag of its name, so no letter is marked at all.
    QCOMPARE(marks(), QStringLiteral("<ull><li>uno e due</li></ul>"));

    // A tag typed between the two marked ones changes the pair around the caret.
    setTextWithCaret(QStringLiteral("<ul><li>uno|</li></ul>"));
    type(QStringLiteral("</li>"));
    QCoreApplication::processEvents();
    // The typed "</li>" closes the item before the caret, which leaves the caret directly in the
    // list. The spare "</li>" after it must not disturb the search for "</ul>".
    QCOMPARE(marks(), QStringLiteral("<UL><li>uno</li></li></UL>"));
    // So does text typed right after the start tag, whose mark must not take it in.
    setTextWithCaret(QStringLiteral("<ul><li>|uno</li></ul>"));
    type(QStringLiteral("due "));
    QCoreApplication::processEvents();
    QCOMPARE(marks(), QStringLiteral("<ul><LI>due uno</LI></ul>"));
}

// A page far longer than the stretch the tags are looked for in, typed into at its top and then
// near its end: the marks are on the tags around the caret each time, and only there.
void WritingAidsTest::tagMarksInALongPageTypedAtItsTop()
{
    const QString row = QStringLiteral("<TR><TD>cella</TD></TR>\n");
    const QString page = u"<HTML><BODY><P>uno</P>\n" + row.repeated(40000) + u"</BODY></HTML>\n";
    setTextWithCaret(QString(page).insert(18, u'|'));   // after "uno"
    type(QStringLiteral("xy"));
    QCoreApplication::processEvents();
    // After typing, "<P>" covers 12 to 14, "unoxy" 15 to 19 and "</P>" 20 to 23. The first and
    // last character of each tag are checked here, and their outer neighbours below.
    for (const int at : {12, 14, 20, 23})
        QVERIFY2(marked(tagIndicator, at), qPrintable(QString::number(at)));
    for (const int at : {11, 15, 19, 24})
        QVERIFY2(!marked(tagIndicator, at), qPrintable(QString::number(at)));

    // Near the end, inside the last cell: its two tags, and the paragraph's marks are gone.
    const int cell = int(editor->text().lastIndexOf(u"cella")) + 2;
    // The caret stands after "ce", and the z makes the cell "cezlla", from cell - 2 to cell + 3.
    // So "<TD>" covers cell - 6 to cell - 3, and "</TD>" cell + 4 to cell + 8.
    editor->setSelStart(cell);
    type(QStringLiteral("z"));
    QCoreApplication::processEvents();
    QVERIFY(marked(tagIndicator, cell - 6) && marked(tagIndicator, cell - 3));   // <TD>
    QVERIFY(marked(tagIndicator, cell + 4) && marked(tagIndicator, cell + 8));   // </TD>
    QVERIFY(!marked(tagIndicator, cell - 7) && !marked(tagIndicator, cell + 9));
    QVERIFY(!marked(tagIndicator, 12) && !marked(tagIndicator, 20));
}

void WritingAidsTest::tagMatchingAcrossDisplayCut()
{
    const QString filler = QStringLiteral("<b>riempitivo</b> ").repeated(2500);
    const QString line = u"<DIV>" + filler + u"x</DIV>";
    editor->setText(line);
    // The case needs a line long enough to be cut for display. These 45012 characters without a
    // line break must be, or the offsets below would prove nothing.
    QVERIFY(editor->hasDisplayBreaks());
    editor->setSelStart(int(line.indexOf(u"x</DIV>")));
    QCoreApplication::processEvents();
    QVERIFY(marked(tagIndicator, 0));
    QVERIFY(marked(tagIndicator, 4));
    QVERIFY(!marked(tagIndicator, 5));
    // The end tag's offset in the component counts the cuts before it.
    const long cuts = send(view, Base::SCI_GETLINECOUNT) - 1;
    QVERIFY(cuts > 0);
    // The text has no line break of its own, so each line beyond the first comes from a cut, which
    // adds one character to the component's text. With 3 cuts, the tag at 45006 would be found at
    // 45009.
    const int closing = int(line.indexOf(u"</DIV>") + cuts);
    QVERIFY(!marked(tagIndicator, closing - 1));
    QVERIFY(marked(tagIndicator, closing));
    QVERIFY(marked(tagIndicator, closing + 5));
    // The cuts exist in the component only, and the editor's text comes back without them.
    QCOMPARE(editor->text(), line);
}

void WritingAidsTest::spelling()
{
    editor->setSpellCheck(true);
    const QString text = QStringLiteral("<P CLASS=\"sedja\">Il <B>gatto</B> dorme sulla sedja "
                                        "perch&eacute; &egrave; stanco.</P>\r\n"
                                        "<!-- sedja --><SCRIPT>sedja();</SCRIPT>");
    editor->setText(text);
    editor->checkSpellingNow();
    // Looks only at the first character of the word's first occurrence from the given offset.
    const auto wrong = [&](const QString &word, int from = 0) {
        return marked(spellIndicator, int(text.indexOf(word, from)));
    };
    // Index 16, the end of the start tag. Searching from here skips the "sedja" in the attribute
    // and finds the one in the sentence.
    const int body = int(text.indexOf(u'>'));
    QVERIFY(wrong(QStringLiteral("sedja"), body));
    QVERIFY(!wrong(QStringLiteral("sedja")));   // the attribute value
    QVERIFY(!wrong(QStringLiteral("<!-- sedja")) && !marked(spellIndicator, int(text.indexOf(u"sedja -->"))));
    QVERIFY(!marked(spellIndicator, int(text.indexOf(u"sedja();"))));
    // "perch" is followed by a reference for its last letter, so it must be judged together with
    // it. "CLASS" and "B>" stand for markup, which is not checked.
    for (const char *word : {"Il", "gatto", "dorme", "sulla", "perch", "stanco", "CLASS", "B>"})
        QVERIFY2(!wrong(QString::fromLatin1(word)), word);
    editor->setSpellCheck(false);
    QVERIFY(!wrong(QStringLiteral("sedja"), body));
}

void WritingAidsTest::spellingRestsOnceChecked()
{
    // With a misspelt word on screen, its underline must not make the check run again: the
    // program would never be idle.
    editor->setSpellCheck(true);
    editor->setText(QStringLiteral("<P>Il gatto dorme sulla sedja.</P>"));
    const int sedja = int(editor->text().indexOf(u"sedja"));
    // Waits for the check that the timer starts by itself, as checkSpellingNow() is not called
    // here.
    QTRY_VERIFY(marked(spellIndicator, sedja));
    auto *timer = editor->findChild<QTimer *>(QStringLiteral("spellCheckTimer"));
    QVERIFY(timer);
    for (int round = 0; round < 4; ++round) {
        editor->repaint();
        // Two delays leave time for a timer started by the repaint to fire, and for one started
        // again by the new underline to be caught running.
        QTest::qWait(2 * SpellUnderline::delayMs);
        QVERIFY2(!timer->isActive(), qPrintable(QStringLiteral("round %1").arg(round)));
    }
    // A change to the text does ask again.
    editor->setSelStart(sedja + 5);
    editor->setSelText(QStringLiteral(" sbagliatta"));
    // Asked before any event is handled, so the edit itself must have started the timer.
    QVERIFY(timer->isActive());
    QTRY_VERIFY(marked(spellIndicator, int(editor->text().indexOf(u"sbagliatta"))));
    editor->setSpellCheck(false);
}

void WritingAidsTest::keyChecksItsLineAgain()
{
    // A key checks its own line again; the underlines of the other lines stay as they are.
    editor->setSpellCheck(true);
    editor->setText(QStringLiteral("<P>Una sedja rotta.</P>\r\n<P>Un tavolo stancho.</P>"));
    const auto at = [&](const char *word) { return int(editor->text().indexOf(QString::fromUtf8(word))); };
    QTRY_VERIFY(marked(spellIndicator, at("sedja")));
    QVERIFY(marked(spellIndicator, at("stancho")));
    // Selects the "j" of "sedja", so the key replaces it and the word becomes "sedia" in one
    // change.
    editor->setSelStart(at("sedja") + 3);
    editor->setSelLength(1);
    QTest::keyClick(editor->focusProxy(), Qt::Key_I);
    QCOMPARE(editor->text().left(16), QStringLiteral("<P>Una sedia rot"));
    QTRY_VERIFY(!marked(spellIndicator, at("sedia")));
    QVERIFY(marked(spellIndicator, at("stancho")));
    // And a word a key makes wrong is underlined.
    editor->setSelStart(at("rotta") + 5);
    QTest::keyClick(editor->focusProxy(), Qt::Key_X);
    QTRY_VERIFY(marked(spellIndicator, at("rottax")));
    QVERIFY(marked(spellIndicator, at("stancho")));
    editor->setSpellCheck(false);
}

void WritingAidsTest::spellingMenu()
{
    editor->setSpellCheck(true);
    editor->setText(QStringLiteral("<P>Una sedja e un tavolo di Quilloria.</P>"));
    editor->checkSpellingNow();
    // Both offsets are inside their words, which begin at 7 and 28. "sedia" is as long as "sedja",
    // so 31 still falls in "Quilloria" after the correction.
    const int sedja = 8, quilloria = 31;
    QVERIFY(marked(spellIndicator, sedja));
    QVERIFY(marked(spellIndicator, quilloria));
    contextMenuAt(sedja + 1, [](QMenu *menu) {
        QAction *fix = nullptr;
        // A suggestion is found by its text, which is the corrected word itself.
        for (QAction *action : menu->actions())
            if (action->text() == QStringLiteral("sedia"))
                fix = action;
        QVERIFY(fix);
        fix->trigger();
    });
    QCOMPARE(editor->text(), QStringLiteral("<P>Una sedia e un tavolo di Quilloria.</P>"));
    QVERIFY(!marked(spellIndicator, sedja));
    contextMenuAt(quilloria + 2, [](QMenu *menu) {
        auto *add = menu->findChild<QAction *>(QStringLiteral("addToDictionary"));
        QVERIFY(add);
        QCOMPARE(add->text(), QStringLiteral("Aggiungi al dizionario"));
        add->trigger();
    });
    // Adding the word takes its underline away without an edit, and the text stays as it was.
    QVERIFY(!marked(spellIndicator, quilloria));
    QCOMPARE(editor->text(), QStringLiteral("<P>Una sedia e un tavolo di Quilloria.</P>"));
    const QByteArray personal = TestSupport::readBytes(data.path() + QStringLiteral("/quillora/dizionario-personale.txt"));
    // The line end is part of the search, so the word must close its line in the file.
    QVERIFY2(personal.contains("Quilloria\n"), personal.constData());
}

// The test class is defined in this source file, so the moc output for its Q_OBJECT has to be
// included here, after the class.
QTEST_MAIN(WritingAidsTest)
#include "tst_writingaids.moc"
