// No text the user reads is left out of the translations: in the folders whose texts are
// translated, a string literal with words in it handed to what shows it (a caption, a title, a
// tooltip, a menu item, a message box...) is inside tr(), translate() or a QT_TRANSLATE_NOOP
// mark, or it is an object name or one of the few names below that no language translates.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What shows a text, called with it among its arguments.
const QStringList &showingCalls()
{
    static const QStringList calls{
        // Widgets and actions.
        "setText", "setWindowTitle", "setToolTip", "setStatusTip", "setWhatsThis", "setAccessibleName",
        "setAccessibleDescription", "setPlaceholderText", "setTitle", "setTabText", "setTabToolTip",
        "setHeaderLabels", "setHeaderLabel", "setItemText", "setLabelText", "setInformativeText",
        "setDetailedText", "setNameFilter", "setNameFilters", "setPrefix", "setSuffix", "setSpecialValueText",
        "setIconText", "addItem", "addItems", "insertItem", "insertItems", "addAction", "addMenu", "addButton",
        "showMessage", "drawText",
        // Widgets made with their caption.
        "QLabel", "QPushButton", "QToolButton", "QCheckBox", "QRadioButton", "QGroupBox", "QAction", "QMenu",
        "QToolBar", "QTreeWidgetItem", "QListWidgetItem", "QFileDialog", "getOpenFileName", "getSaveFileName",
        "getExistingDirectory",
        // Message boxes.
        "QMessageBox", "information", "warning", "critical", "question", "about", "error", "fileProblem",
        // The main window's commands.
        "caption", "button",
    };
    return calls;
}

// Literals that are shown as they are in every language, each for its reason.
const QStringList &untranslatedNames()
{
    static const QStringList names{
        "Quillora",   // the program's name, drawn on the splash picture
        "Ab",         // the letters drawn on the text colour icon
        "TURBO",      // drawn on the About box's gauge
    };
    return names;
}

struct Finding
{
    int line;
    QString literal;
};

// The source with comments blanked out, string and character literals kept, line breaks kept.
QString withoutComments(const QString &source)
{
    QString out = source;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (c == u'"' || c == u'\'') {
            for (++i; i < out.size() && out[i] != c; ++i)
                if (out[i] == u'\\')
                    ++i;
        } else if (out.mid(i, 2) == u"//") {
            while (i < out.size() && out[i] != u'\n')
                out[i++] = u' ';
        } else if (out.mid(i, 2) == u"/*") {
            while (i < out.size() && out.mid(i, 2) != u"*/") {
                if (out[i] != u'\n')
                    out[i] = u' ';
                ++i;
            }
            if (i < out.size())
                out[i] = out[i + 1] = u' ';
            ++i;
        }
    }
    return out;
}

// The end of the bracketed arguments that start at open (an opening parenthesis), past the
// literals in them; the end of the text if they are not closed.
qsizetype closingParenthesis(const QString &text, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' || c == u'\'') {
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == u'\\')
                    ++i;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')' && --depth == 0) {
            return i;
        }
    }
    return text.size();
}

// The arguments with every translated text taken out, what tr(), translate() and the marks for
// translation hold, and every name: a command's id, an object's name.
QString withoutTranslated(QString arguments)
{
    static const QRegularExpression translating(
        QStringLiteral("\\b(?:tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TRANSLATE_NOOP3|QT_TR_N_NOOP|"
                       "QT_TRANSLATE_N_NOOP|qtTrId|declare|setObjectName|findChild|findChildren)"
                       "\\s*(?:<[^<>()]*>\\s*)?\\("));
    for (QRegularExpressionMatch m = translating.match(arguments); m.hasMatch(); m = translating.match(arguments)) {
        const qsizetype open = m.capturedEnd() - 1;
        const qsizetype close = closingParenthesis(arguments, open);
        arguments.replace(m.capturedStart(), close - m.capturedStart() + 1, QStringLiteral("TRANSLATED"));
    }
    return arguments;
}

// The texts of the string literals in code (escapes left as written).
QStringList literalsIn(const QString &code)
{
    QStringList literals;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c != u'"' && c != u'\'')
            continue;
        const qsizetype start = i + 1;
        for (++i; i < code.size() && code[i] != c; ++i)
            if (code[i] == u'\\')
                ++i;
        if (c == u'"')
            literals << code.mid(start, i - start);
    }
    return literals;
}

// Whether a literal has words in it: two letters running, an escape's letters apart.
bool hasWords(const QString &literal)
{
    static const QRegularExpression escapes(QStringLiteral("\\\\(?:x[0-9A-Fa-f]+|u[0-9A-Fa-f]{4}|[0-7]{1,3}|.)"));
    static const QRegularExpression letters(QStringLiteral("\\p{L}{2}"));
    return QString(literal).replace(escapes, QStringLiteral(" ")).contains(letters);
}

// Whether a literal names an object, as controls are named: "findNextButton", "Command1".
bool isObjectName(const QString &literal)
{
    static const QRegularExpression name(QStringLiteral("^(?:[a-z]+(?:[A-Z][a-z0-9]*)+|[A-Z][A-Za-z]*[0-9]+)$"));
    return name.match(literal).hasMatch();
}

// Every literal with words in it that source hands, untranslated, to what shows it.
QList<Finding> untranslatedTexts(const QString &source)
{
    static const QRegularExpression call(u"(?<![\\w])(?:" + showingCalls().join(u'|') + u")\\s*(?:<[^<>()]*>\\s*)?\\(");
    static const QRegularExpression declaration(u"(?<![\\w.>:])(?:" + showingCalls().join(u'|') + u")\\s+\\w+\\s*\\(");
    const QString code = withoutComments(source);
    QList<Finding> found;
    for (const QRegularExpression *pattern : {&call, &declaration}) {
        for (auto it = pattern->globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const qsizetype open = m.capturedEnd() - 1;
            const QString arguments = code.mid(open, closingParenthesis(code, open) - open + 1);
            for (const QString &literal : literalsIn(withoutTranslated(arguments))) {
                if (hasWords(literal) && !isObjectName(literal) && !untranslatedNames().contains(literal))
                    found << Finding{int(code.first(m.capturedStart()).count(u'\n')) + 1, literal};
            }
        }
    }
    return found;
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The sources of the folders whose texts are translated.
QStringList translatedSources()
{
    QStringList paths;
    const QStringList folders = QStringLiteral(QUILLORA_TRANSLATED_FOLDERS).split(u',');
    for (const QString &folder : folders) {
        QDirIterator it(QStringLiteral(QUILLORA_SOURCE_DIR) + u'/' + folder,
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
        while (it.hasNext())
            paths << it.next();
    }
    paths.sort();
    return paths;
}

} // namespace

class SourceTextsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyShownTextIsTranslated();
    void plantedTexts_data();
    void plantedTexts();
    void plantedInAProgramFile();
};

void SourceTextsTest::everyShownTextIsTranslated()
{
    const QStringList paths = translatedSources();
    QVERIFY(paths.size() > 100);
    QStringList problems;
    qsizetype calls = 0;
    for (const QString &path : paths) {
        const QString source = readText(path);
        calls += source.count(QStringLiteral("tr("));
        for (const Finding &finding : untranslatedTexts(source))
            problems << QStringLiteral("%1:%2: \"%3\"").arg(path).arg(finding.line).arg(finding.literal);
    }
    // The sources were read.
    QVERIFY(calls > 100);
    // Each on a line of its own: a long failure message would be cut.
    for (const QString &problem : std::as_const(problems))
        qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 texts are shown untranslated").arg(problems.size())));
}

void SourceTextsTest::plantedTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("found");
    const auto row = [](const char *name, const char *code, QStringList found) {
        QTest::newRow(name) << QString::fromUtf8(code) << found;
    };
    row("caption", "label->setText(QStringLiteral(\"Apri il file\"));", {"Apri il file"});
    row("title in UTF-8", "setWindowTitle(QString::fromUtf8(\"Opzioni\"));", {"Opzioni"});
    row("tooltip over lines", "button->setToolTip(\n    QStringLiteral(\"Chiudi \"\n        \"la ricerca\"));",
        {"Chiudi ", "la ricerca"});
    row("button made with it", "auto *ok = new QPushButton(QStringLiteral(\"Annulla\"), this);", {"Annulla"});
    row("widget declared with it", "QFileDialog dialog(&window, QStringLiteral(\"Esporta in PDF\"));",
        {"Esporta in PDF"});
    row("message built", "Messages::warning(&window, u\"Il file \" + path + u\" non esiste.\");",
        {"Il file ", " non esiste."});
    row("menu item", "menu.addAction(QLatin1String(\"Svuota l'elenco\"));", {"Svuota l'elenco"});
    row("combo choice", "combo->addItem(\"Rosso\");", {"Rosso"});
    row("command caption unmarked", "commands.declare(\"save\").caption(\"Salva\");", {"Salva"});
    row("accented letter", "box->setText(QStringLiteral(\"Perch\\u00e9?\"));", {"Perch\\u00e9?"});
    row("translated", "label->setText(tr(\"Apri il file\"));", {});
    row("translated with arguments", "label->setText(tr(\"Riga %1\").arg(QStringLiteral(\"x\")));", {});
    row("translated in a context", "box->setText(QCoreApplication::translate(\"Ctx\", \"Chiudi\"));", {});
    row("marked caption", "commands.declare(\"save\").caption(QT_TRANSLATE_NOOP(\"Commands\", \"Salva\"));", {});
    row("object name", "button->setObjectName(QStringLiteral(\"Command1\"));", {});
    row("command id", "setTitle(commands.declare(\"recent\").caption(QT_TRANSLATE_NOOP(\"Commands\", \"Recenti\")));",
        {});
    row("a symbol", "closeButton->setText(QStringLiteral(\"\\u2715\"));", {});
    row("one letter", "Command1->setText(QStringLiteral(\"C\"));", {});
    row("a window's name", "setWindowTitle(QStringLiteral(\"Form13\"));", {});
    row("an object name to a helper", "QPushButton *next = button(tr(\"Trova\"), \"findNextButton\", this);", {});
    row("a name that stays", "p.drawText(area, Qt::AlignCenter, QStringLiteral(\"Quillora\"));", {});
    row("a lower-case word", "menu->setTitle(QStringLiteral(\"documento\"));", {"documento"});
    row("in a comment", "// label->setText(QStringLiteral(\"Apri il file\"));\n/* setText(\"Salva\") */", {});
    row("snippet inserted", "insertSnippet(editor, QStringLiteral(\"<TABLE></TABLE>\"), 8, true);", {});
}

void SourceTextsTest::plantedTexts()
{
    QFETCH(QString, code);
    QFETCH(QStringList, found);
    QStringList literals;
    for (const Finding &finding : untranslatedTexts(code))
        literals << finding.literal;
    QCOMPARE(literals, found);
}

// A caption of the program's own put back out of tr() is found where it is, among the file's
// other texts that are translated.
void SourceTextsTest::plantedInAProgramFile()
{
    const QString path = QStringLiteral(QUILLORA_SOURCE_DIR "/window/gotolinedialog.cpp");
    QString source = readText(path);
    const QString translated = QStringLiteral("setWindowTitle(tr(\"Vai alla riga\"));");
    QVERIFY2(source.contains(translated), qPrintable(path));
    QVERIFY(untranslatedTexts(source).isEmpty());
    const int line = int(source.first(source.indexOf(translated)).count(u'\n')) + 1;
    source.replace(translated, QStringLiteral("setWindowTitle(QStringLiteral(\"Vai alla riga\"));"));
    const QList<Finding> found = untranslatedTexts(source);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().line, line);
    QCOMPARE(found.first().literal, QStringLiteral("Vai alla riga"));
}

QTEST_GUILESS_MAIN(SourceTextsTest)
#include "tst_sourcetexts.moc"
