// The texts every window shows, read off the real widgets: under the English translation none is
// left in Italian, and in the program's own Italian each is what it has always been
// (italiancaptions.txt holds them, as the walk below reads them).
//
//   tst_uitexts --write-italian-captions FILE   writes the Italian captions of every window to FILE

#include "documenteditor.h"
#include "mainwindow.h"
#include "recoverydialog.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QXmlStreamReader>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

#include <map>
#include <set>

using TestSupport::ModalAnswers;

namespace {

constexpr char writeOption[] = "--write-italian-captions";
const int engineTimeout = 30000;   // the help window starts the web engine

// The texts of one window, each "kind<TAB>text" with line breaks written as \n.
class Captions
{
public:
    // Everything window and the widgets in it show; its menus and menu bar too, unless left.
    enum class Menus { Included, Left };
    void addWindow(QWidget *window, Menus menus = Menus::Included)
    {
        addWidget(window, menus);
        const QList<QWidget *> widgets = window->findChildren<QWidget *>();
        for (QWidget *widget : widgets)
            if (!inEditor(widget) && (menus == Menus::Included || !inMenus(widget, window)))
                addWidget(widget, menus);
    }
    void addMenu(QMenu *menu)
    {
        add("menu", menu->title());
        addActions(menu->actions());
    }
    void addActions(const QList<QAction *> &actions)
    {
        for (QAction *action : actions) {
            if (action->isSeparator())
                continue;
            add("item", action->text());
            add("item tooltip", action->toolTip());
            add("item status tip", action->statusTip());
            add("item what's this", action->whatsThis());
            if (action->menu())
                addMenu(action->menu());
        }
    }

    QStringList entries() const { return QStringList(found.begin(), found.end()); }

private:
    // The editor's text is the user's, and the component's parts show nothing of the program.
    static bool inEditor(QWidget *widget)
    {
        for (QWidget *w = widget; w; w = w->parentWidget())
            if (qobject_cast<QsciScintilla *>(w))
                return true;
        return false;
    }
    static bool inMenus(QWidget *widget, QWidget *window)
    {
        for (QWidget *w = widget; w && w != window; w = w->parentWidget())
            if (qobject_cast<QMenu *>(w) || qobject_cast<QMenuBar *>(w))
                return true;
        return false;
    }
    // Choices that are the system's rather than the program's: font families, disks.
    static bool isSystemChoice(const QString &text)
    {
        static const QStringList families = QFontDatabase::families();
        return families.contains(text) || (text.startsWith(u'/') && QFileInfo::exists(text));
    }

    void add(const char *kind, QString text)
    {
        if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
            return;
        found.insert(QString::fromLatin1(kind) + u'\t' + text.replace(u'\n', QStringLiteral("\\n")));
    }

    void addWidget(QWidget *widget, Menus menus)
    {
        if (widget->isWindow())
            add("window title", widget->windowTitle());
        add("tooltip", widget->toolTip());
        add("status tip", widget->statusTip());
        add("what's this", widget->whatsThis());
        add("accessible name", widget->accessibleName());
        add("accessible description", widget->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add("label", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add("button", button->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add("group", group->title());
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            add("placeholder", line->placeholderText());
        if (auto *text = qobject_cast<QPlainTextEdit *>(widget))
            add("placeholder", text->placeholderText());
        if (auto *text = qobject_cast<QTextEdit *>(widget))
            add("placeholder", text->placeholderText());
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            add("placeholder", combo->placeholderText());
            for (int i = 0; i < combo->count(); ++i)
                if (!isSystemChoice(combo->itemText(i)))
                    add("choice", combo->itemText(i));
        }
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
            add("special value", spin->specialValueText());
        if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
            add("prefix", spin->prefix());
            add("suffix", spin->suffix());
        }
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add("tab", tabs->tabText(i));
                add("tab tooltip", tabs->tabToolTip(i));
            }
        }
        if (auto *tree = qobject_cast<QTreeWidget *>(widget)) {
            for (int column = 0; column < tree->columnCount(); ++column)
                add("column", tree->headerItem()->text(column));
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                for (int column = 0; column < tree->columnCount(); ++column)
                    add("row", (*it)->text(column));
        }
        if (auto *list = qobject_cast<QListWidget *>(widget))
            for (int row = 0; row < list->count(); ++row)
                add("row", list->item(row)->text());
        if (auto *status = qobject_cast<QStatusBar *>(widget))
            add("status", status->currentMessage());
        if (auto *bar = qobject_cast<QToolBar *>(widget))
            add("toolbar", bar->windowTitle());
        if (auto *menu = qobject_cast<QMenu *>(widget); menu && menus == Menus::Included)
            addMenu(menu);
        else if (!qobject_cast<QMenuBar *>(widget) || menus == Menus::Included)
            addActions(widget->actions());
    }

    std::set<QString> found;
};

// The window with the given object name among those shown.
QWidget *shownWindow(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// One window to read: how it is reached, and what of it is read.
struct WindowRow
{
    const char *name;
    std::vector<const char *> route;   // a menu item, then the buttons that lead on; empty: a part
    const char *window;                // the object name of what is read
};

const std::vector<WindowRow> &windowRows()
{
    static const std::vector<WindowRow> rows{
        {"main window", {}, "Form1"},
        {"menus", {}, "menus"},
        {"editor context menu", {}, "contextMenu"},
        {"find bar", {}, "findBar"},
        {"HTML check pane", {}, "htmlCheckPane"},
        {"table wizard", {"twizard"}, "Form9"},
        {"frame wizard", {"fwizard"}, "Form11"},
        {"frame wizard, side by side", {"fwizard", "Option7", "Command1"}, "Form10"},
        {"frame wizard, one above the other", {"fwizard", "Option8", "Command1"}, "Form12"},
        {"list editor", {"eliste"}, "Form3"},
        {"comment editor", {"ecomm"}, "Form6"},
        {"JavaScript editor", {"js"}, "Form7"},
        {"VBScript editor", {"vb"}, "Form8"},
        {"style sheet editor", {"css"}, "Form5"},
        {"options", {"option"}, "Form4"},
        {"browser paths", {"option", "Command2"}, "Form2"},
        {"writing aids", {"option", "aidsButton"}, "writingAidsDialog"},
        {"about", {"about"}, "Form14"},
        {"go to line", {"gotoline"}, "goToLineDialog"},
        {"recovery", {}, "RecoveryDialog"},
        {"help window", {}, "HelpWindow"},
    };
    return rows;
}

// The translations of one .ts file: each Italian source with the texts it is translated into.
struct Translations
{
    std::map<QString, std::set<QString>> of;
    QStringList sources;
    QStringList translations;
};

Translations readTranslations(const QString &path)
{
    Translations result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    QString source;
    bool numerus = false;   // the translation comes in forms, one per number
    const auto translated = [&](const QString &translation) {
        result.of[source].insert(translation);
        result.translations << translation;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"message") {
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
            result.sources << source;
        } else if (xml.name() == u"translation" && !numerus) {
            translated(xml.readElementText());
        } else if (xml.name() == u"numerusform") {
            translated(xml.readElementText());
        }
    }
    if (xml.hasError())
        return {};
    return result;
}

// What a caption is compared by: without its access key.
QString plain(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
}

// Words of the program's Italian that no English text of it uses.
const QStringList &italianWords()
{
    static const QStringList words{
        "il", "lo", "la", "le", "gli", "un", "una", "di", "del", "della", "dei", "delle", "da", "dal", "con",
        "non", "che", "è", "alla", "nel", "nella", "sono", "si", "questo", "questa", "ancora",
        "apri", "salva", "chiudi", "nuovo", "nuova", "annulla", "ripeti", "taglia", "copia", "incolla",
        "elimina", "seleziona", "tutto", "tutti", "trova", "sostituisci", "cerca", "vai", "riga", "righe",
        "colonna", "colonne", "anteprima", "stampa", "esci", "documento", "documenti", "recenti", "testo",
        "pagina", "colore", "sfondo", "immagine", "immagini", "cartella", "cartelle", "percorso",
        "scelta", "dimensione", "carattere", "caratteri", "grassetto", "corsivo", "sottolineato",
        "paragrafo", "linea", "inserisci", "modifica", "opzioni", "aiuti", "scrittura", "guida",
        "indietro", "avanti", "controllo", "nessun", "nessuna", "messaggio", "avviso", "errore",
        "recupero", "recupera", "scarta", "elenco", "lista", "numerata", "tabella", "cella", "celle",
        "bordo", "modulo", "pulsante", "casella", "collegamento", "suono", "centrato",
        "sinistra", "destra", "altri", "colori", "bianco", "nero", "rosso", "verde", "giallo", "grigio",
        "normale", "peso", "allineamento", "spaziatura", "generale", "commenti", "fogli", "stile",
        "scorciatoie", "tastiera", "informazioni", "sito", "visita", "ricomincia", "editare",
        "parola", "intera", "maiuscole", "minuscole", "espressione", "regolare", "disco",
    };
    return words;
}

QRegularExpression italianWordPattern()
{
    QStringList alternatives;
    for (const QString &word : italianWords())
        alternatives << QRegularExpression::escape(word);
    // Letters accented as only Italian writes them, or one of the words, whole.
    return QRegularExpression(u"[àèìòùÈ]|(?<![\\p{L}'’])(?:" + alternatives.join(u'|') + u")(?![\\p{L}])",
                              QRegularExpression::CaseInsensitiveOption
                                  | QRegularExpression::UseUnicodePropertiesOption);
}

QString textOf(const QString &entry)
{
    return entry.section(u'\t', 1).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

// The recorded Italian captions: row name to its entries.
std::map<QString, QStringList> readItalianCaptions()
{
    std::map<QString, QStringList> rows;
    QFile file(QStringLiteral(QUILLORA_ITALIAN_CAPTIONS));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines)
        rows[line.section(u'\t', 0, 0)] << line.section(u'\t', 1);
    return rows;
}

} // namespace

class UiTextsTest : public QObject, public WindowFixture
{
    Q_OBJECT
public:
    // The texts of the window of the row called name, read in the language installed now.
    QStringList captionsOf(const QString &name);

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void italianWordsAreNoEnglish();
    void english_data();
    void english();
    void italian_data();
    void italian();
    void accessKeysOfEachMenuDiffer_data();
    void accessKeysOfEachMenuDiffer();

private:
    void rows();
    // Reaches a window by its route and reads it.
    void readDialog(const WindowRow &row, Captions &captions);

    std::unique_ptr<QTemporaryDir> config;
    Translations translations;
};

void UiTextsTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
    translations = readTranslations(QStringLiteral(QUILLORA_TS_FILE));
    QVERIFY(translations.sources.size() > 100);
}

void UiTextsTest::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == u"HelpWindow")
            delete w;
    closeWindow();
    Quillora::installTranslations({QStringLiteral("C")});
}

QStringList UiTextsTest::captionsOf(const QString &name)
{
    const auto found = std::find_if(windowRows().begin(), windowRows().end(),
                                    [&](const WindowRow &row) { return name == QLatin1String(row.name); });
    if (found == windowRows().end())
        return {};
    const WindowRow &row = *found;
    const QString window = QString::fromLatin1(row.window);
    Captions captions;
    // Settings of its own: no recent documents, no browser paths.
    const auto folders = TestSupport::isolateFolders();
    openWindow();
    if (!this->window)
        return {};
    if (window == u"Form1") {
        // A page with a line long enough to be shown cut, which the status bar says.
        const QString page = fixture(QStringLiteral("index.htm"),
                                     "<HTML><BODY>\r\n" + QByteArray(40 * 1024, 'x') + "\r\n</BODY></HTML>\r\n");
        ModalAnswers answers;
        answers.chooseFile(page);
        trigger("open");
        const int slot = workspace()->docCount();
        // Beside it, a page without a file.
        trigger("new");
        clickTab(slot);
        if (!QTest::qWaitFor([&] { return this->window->statusBar()->isVisible(); }))
            return {};
        captions.addWindow(this->window.get(), Captions::Menus::Left);
    } else if (window == u"menus") {
        // With no recent documents, then with one.
        const auto readMenus = [&] {
            captions.addActions(this->window->menuBar()->actions());
            for (QMenu *menu : this->window->findChildren<QMenu *>())
                captions.addMenu(menu);
        };
        readMenus();
        openAndSelect(QStringLiteral("index.htm"), "<HTML></HTML>\r\n");
        readMenus();
    } else if (window == u"contextMenu") {
        // A word the dictionary does not know, with no suggestion, under the spelling check.
        DocumentEditor *editor = workspace()->codice(1);
        editor->setText(QStringLiteral("<P>xqzkwvj</P>"));
        editor->setSpellCheck(true);
        editor->checkSpellingNow();
        auto *view = editor->findChild<QsciScintilla *>();
        const long position = view->SendScintilla(QsciScintilla::SCI_POSITIONRELATIVE, 0UL, 5L);
        const QPoint point(int(view->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, position)) + 2,
                           int(view->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, position)) + 4);
        bool shown = false;
        QTimer::singleShot(50, this, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                captions.addMenu(menu);
                shown = true;
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, view->viewport()->mapToGlobal(point));
        QApplication::sendEvent(view->viewport(), &event);
        if (!shown)
            return {};
    } else if (window == u"findBar") {
        trigger("replace");
        captions.addWindow(this->window->findChild<QWidget *>(window));
    } else if (window == u"htmlCheckPane") {
        workspace()->codice(1)->setText(QStringLiteral("<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n"
                                                       "<p>x</i></p>\n</body></html>\n"));
        trigger("checkhtml");
        auto *findings = this->window->findChild<QTreeWidget *>(QStringLiteral("checkFindings"));
        if (!QTest::qWaitFor([&] { return findings->topLevelItemCount() > 0; }, 60000))
            return {};
        captions.addWindow(this->window->findChild<QWidget *>(window));
    } else if (window == u"RecoveryDialog") {
        const QDateTime edited(QDate(2024, 3, 5), QTime(14, 30));
        RecoveryDialog dialog({{QStringLiteral("/home/user/site/index.htm"), edited, 1200, true},
                               {QStringLiteral("/home/user/site/news.htm"), edited, 40, false}},
                              this->window.get());
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return {};
        captions.addWindow(&dialog);
    } else if (window == u"HelpWindow") {
        trigger("help");
        if (!QTest::qWaitFor([&] { return shownWindow(window); }, engineTimeout))
            return {};
        captions.addWindow(shownWindow(window));
    } else {
        readDialog(row, captions);
    }
    // The fixtures' paths are this run's own.
    QStringList entries = captions.entries();
    entries.removeIf([&](const QString &entry) { return entry.contains(files->path()); });
    closeWindow();
    return entries;
}

void UiTextsTest::readDialog(const WindowRow &row, Captions &captions)
{
    const QString dialog = QString::fromLatin1(row.window);
    ModalAnswers answers;
    // The frame wizard's second step is no dialog of its own: its first step's button shows it.
    const bool secondStep = dialog == u"Form10" || dialog == u"Form12";
    if (secondStep) {
        answers.then([&](QWidget *first) {
            QTest::mouseClick(first->findChild<QAbstractButton *>(QLatin1StringView(row.route.at(1))), Qt::LeftButton);
            QTest::mouseClick(first->findChild<QAbstractButton *>(QLatin1StringView(row.route.at(2))), Qt::LeftButton);
        });
        trigger(row.route.front());
        if (QWidget *shown = shownWindow(dialog)) {
            captions.addWindow(shown);
            shown->close();
        }
        return;
    }
    // Each window on the way opens the next with its button; the last one is read.
    for (std::size_t step = 1; step <= row.route.size(); ++step) {
        answers.then([&, step](QWidget *shown) {
            if (step < row.route.size()) {
                if (auto *button = shown->findChild<QAbstractButton *>(QLatin1StringView(row.route.at(step))))
                    QTest::mouseClick(button, Qt::LeftButton);
            } else if (shown->objectName() == dialog) {
                captions.addWindow(shown);
            }
            if (shown->isVisible())
                static_cast<QDialog *>(shown)->reject();
            // A dialog that will not close otherwise is answered by its default button.
            if (shown->isVisible())
                if (auto *ok = shown->findChild<QPushButton *>(QStringLiteral("Command3")))
                    ok->click();
        });
    }
    trigger(row.route.front());
}

// The words that tell Italian are the program's Italian, and no English text of it has one:
// the check below can neither miss an Italian text for want of words nor take English for one.
void UiTextsTest::italianWordsAreNoEnglish()
{
    const QRegularExpression pattern = italianWordPattern();
    QVERIFY(pattern.isValid());
    for (const QString &translation : std::as_const(translations.translations))
        QVERIFY2(!pattern.match(translation).hasMatch(),
                 qPrintable(translation + u" has \"" + pattern.match(translation).captured() + u'"'));
    const QString sources = translations.sources.join(u'\n');
    for (const QString &word : italianWords()) {
        const QRegularExpression whole(u"(?<![\\p{L}])" + QRegularExpression::escape(word) + u"(?![\\p{L}])",
                                       QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(whole.match(sources).hasMatch(), qPrintable(word + u" is in no Italian text"));
    }
}

void UiTextsTest::rows()
{
    QTest::addColumn<QString>("name");
    for (const WindowRow &row : windowRows())
        QTest::newRow(row.name) << QString::fromLatin1(row.name);
}

void UiTextsTest::english_data() { rows(); }

// No caption is an Italian text that has an English translation, nor has a word of Italian; a
// tooltip, which no key reaches, shows no access key either.
void UiTextsTest::english()
{
    QFETCH(QString, name);
    Quillora::installTranslations({QStringLiteral("en-GB")});
    const QStringList entries = captionsOf(name);
    QVERIFY2(entries.size() >= 2, qPrintable(entries.join(u'\n')));

    // Italian texts translated into something else, whatever their access keys, and those
    // translations.
    std::set<QString> untranslatable, english;
    for (const auto &[source, into] : translations.of) {
        if (std::none_of(into.begin(), into.end(), [&](const QString &t) { return plain(t) == plain(source); }))
            untranslatable.insert(plain(source));
        for (const QString &translation : into)
            if (plain(translation) != plain(source))
                english.insert(plain(translation));
    }
    const QRegularExpression pattern = italianWordPattern();
    QStringList italian;
    bool translated = false;
    for (const QString &entry : entries) {
        const QString text = plain(textOf(entry));
        if (untranslatable.contains(text))
            italian << entry + u"  (an Italian text of the translations)";
        else if (const QRegularExpressionMatch word = pattern.match(text); word.hasMatch())
            italian << entry + u"  (Italian \"" + word.captured() + u"\")";
        else if (entry.section(u'\t', 0, 0).endsWith(u"tooltip") && plain(textOf(entry)) != textOf(entry))
            italian << entry + u"  (an access key in a tooltip)";
        translated = translated || english.contains(text);
    }
    QVERIFY2(italian.isEmpty(), qPrintable(italian.join(u'\n')));
    // The translation was there to be seen.
    QVERIFY2(translated, qPrintable(entries.join(u'\n')));
}

void UiTextsTest::italian_data() { rows(); }

// Every caption recorded in Italian is shown as it was, and none is English.
void UiTextsTest::italian()
{
    QFETCH(QString, name);
    const QStringList recorded = readItalianCaptions()[name];
    QVERIFY2(recorded.size() >= 2, qPrintable(name + u" is not in " + QStringLiteral(QUILLORA_ITALIAN_CAPTIONS)));
    const QStringList entries = captionsOf(name);

    QStringList missing;
    for (const QString &entry : recorded)
        if (!entries.contains(entry))
            missing << entry;
    QVERIFY2(missing.isEmpty(), qPrintable(u"No longer shown:\n" + missing.join(u'\n')));

    std::set<QString> sources, english;
    for (const auto &[source, into] : translations.of) {
        sources.insert(plain(source));
        for (const QString &translation : into)
            if (plain(translation) != plain(source))
                english.insert(plain(translation));
    }
    QStringList translated;
    for (const QString &entry : entries) {
        const QString text = plain(textOf(entry));
        if (english.contains(text) && !sources.contains(text))
            translated << entry;
    }
    QVERIFY2(translated.isEmpty(), qPrintable(u"English in Italian:\n" + translated.join(u'\n')));
}

void UiTextsTest::accessKeysOfEachMenuDiffer_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::newRow("English") << QStringList{"en-GB"};
    QTest::newRow("Italian") << QStringList{"C"};
}

// In the menu bar and in every menu, no two items share an access key.
void UiTextsTest::accessKeysOfEachMenuDiffer()
{
    QFETCH(QStringList, uiLanguages);
    Quillora::installTranslations(uiLanguages);
    openWindow();
    QList<QWidget *> menus{window->menuBar()};
    for (QMenu *menu : window->findChildren<QMenu *>())
        menus << menu;
    QStringList shared;
    int keys = 0;
    for (QWidget *menu : std::as_const(menus)) {
        std::map<QChar, QString> taken;
        for (QAction *item : menu->actions()) {
            const QRegularExpressionMatch key = QRegularExpression(QStringLiteral("&([^&])")).match(item->text());
            if (!key.hasMatch())
                continue;
            ++keys;
            const auto [found, added] = taken.try_emplace(key.captured(1).at(0).toLower(), item->text());
            if (!added)
                shared << menu->objectName() + u": " + found->second + u", " + item->text();
        }
    }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
    // The menu bar's menus have theirs in either language.
    QVERIFY(keys >= 5);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    UiTextsTest test;
    if (argc == 3 && qstrcmp(argv[1], writeOption) == 0) {
        auto config = TestSupport::isolateConfiguration();
        // The program's own Italian, whatever the desktop's language.
        Quillora::installTranslations({QStringLiteral("C")});
        QFile out(QString::fromLocal8Bit(argv[2]));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        for (const WindowRow &row : windowRows()) {
            const QStringList entries = test.captionsOf(QString::fromLatin1(row.name));
            if (entries.isEmpty())
                return 2;
            for (const QString &entry : entries)
                out.write((QString::fromLatin1(row.name) + u'\t' + entry + u'\n').toUtf8());
        }
        return 0;
    }
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_uitexts.moc"
