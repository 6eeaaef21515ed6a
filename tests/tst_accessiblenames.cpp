// What a screen reader says of each control: every control the keyboard reaches, in the main
// window and in every dialog, has a name that says what it is for, through the same
// accessibility interfaces a screen reader reads (AT-SPI is fed from them).

#include "documenteditor.h"
#include "mainwindow.h"
#include "recoverydialog.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeView>

using TestSupport::ModalAnswers;

namespace {

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

// What an editable control holds, which is no name for it.
QString currentValue(QWidget *widget)
{
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentText();
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return line->text();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        return spin->text();
    if (auto *text = qobject_cast<QPlainTextEdit *>(widget))
        return text->toPlainText();
    if (auto *text = qobject_cast<QTextEdit *>(widget))
        return text->toPlainText();
    return QString();
}

// The controls the keyboard reaches in window whose names say nothing: missing, a symbol, the
// control's object name or the value it holds. One line each, for the failure message.
QStringList namelessControls(QWidget *window)
{
    QStringList problems;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (!control->isVisibleTo(window) || !(control->focusPolicy() & Qt::TabFocus) || control->focusProxy())
            continue;
        // The text field of a combo box or a spin box is read as part of its owner.
        if (qobject_cast<QComboBox *>(control->parentWidget())
            || qobject_cast<QAbstractSpinBox *>(control->parentWidget()))
            continue;
        const QString name = accessibleName(control);
        const qsizetype letters = std::count_if(name.begin(), name.end(), [](QChar c) { return c.isLetter(); });
        const QString value = currentValue(control);
        QString problem;
        if (name.isEmpty())
            problem = QStringLiteral("no name");
        else if (letters < 2)
            problem = QStringLiteral("a symbol for a name");
        else if (name == control->objectName())
            problem = QStringLiteral("its object name for a name");
        else if (!value.isEmpty() && name == value.trimmed())
            problem = QStringLiteral("its value for a name");
        if (!problem.isEmpty())
            problems << QStringLiteral("%1 %2 \"%3\": %4")
                            .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName(),
                                 name, problem);
    }
    return problems;
}

// The window with the given object name among those shown.
QWidget *shownWindow(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class AccessibleNamesTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindow();
    void dialogs_data();
    void dialogs();
    void frameWizardSteps_data();
    void frameWizardSteps();
    void recoveryDialog();
    void paletteSwatchesSayTheirColours();
    void comboBoxesSayTheirLabels_data();
    void comboBoxesSayTheirLabels();

private:
    std::unique_ptr<QTemporaryDir> config;
};

void AccessibleNamesTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void AccessibleNamesTest::init()
{
    openWindow();
}

void AccessibleNamesTest::cleanup()
{
    closeWindow();
}

void AccessibleNamesTest::mainWindow()
{
    openAndSelect(QStringLiteral("pagina.htm"), "<HTML><BODY><P>testo<P></BODY></HTML>\r\n");
    // The find bar with its replacement row, and the findings of the HTML check, are up.
    trigger("replace");
    trigger("checkhtml");
    // The replacing in files and the outline of the page too.
    trigger("replaceinfiles");
    trigger("outline");
    auto *findings = window->findChild<QTreeView *>(QStringLiteral("checkFindings"));
    QVERIFY(findings);
    QTRY_VERIFY(findings->model()->rowCount() > 0);
    QVERIFY(findings->isVisible());
    for (const char *name : {"Drive1", "Dir1", "File1", "File2", "checkFindings", "findText", "replaceText",
                             "closeFindBar", "siteFindText", "siteReplaceText", "siteSearchResults", "outlineTree"}) {
        auto *control = window->findChild<QWidget *>(QLatin1StringView(name));
        QVERIFY2(control && control->isVisible(), name);
    }
    const QStringList problems = namelessControls(window.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QCOMPARE(accessibleName(window->findChild<QWidget *>(QStringLiteral("closeFindBar"))),
             QStringLiteral("Chiudi la ricerca"));
}

void AccessibleNamesTest::dialogs_data()
{
    QTest::addColumn<QByteArrayList>("route");   // the menu item, then the buttons that lead on
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Table Wizard") << QByteArrayList{"twizard"} << "Form9";
    QTest::newRow("Frame Wizard") << QByteArrayList{"fwizard"} << "Form11";
    QTest::newRow("Editor di liste") << QByteArrayList{"eliste"} << "Form3";
    QTest::newRow("Editor di commenti") << QByteArrayList{"ecomm"} << "Form6";
    QTest::newRow("Javascript") << QByteArrayList{"js"} << "Form7";
    QTest::newRow("VB Script") << QByteArrayList{"vb"} << "Form8";
    QTest::newRow("Editor di fogli di stile") << QByteArrayList{"css"} << "Form5";
    QTest::newRow("Opzioni") << QByteArrayList{"option"} << "Form4";
    QTest::newRow("Browser esterno") << QByteArrayList{"option", "Command2"} << "Form2";
    QTest::newRow("Aiuti alla scrittura") << QByteArrayList{"option", "aidsButton"} << "writingAidsDialog";
    QTest::newRow("About") << QByteArrayList{"about"} << "Form14";
    QTest::newRow("Vai alla riga") << QByteArrayList{"gotoline"} << "goToLineDialog";
}

void AccessibleNamesTest::dialogs()
{
    QFETCH(QByteArrayList, route);
    QFETCH(QString, dialog);
    QStringList problems;
    bool reached = false;
    ModalAnswers answers;
    // Each window on the way opens the next with its button; the last one is looked at.
    for (qsizetype step = 1; step <= route.size(); ++step) {
        answers.then([&, step](QWidget *shown) {
            if (step < route.size()) {
                auto *button = shown->findChild<QAbstractButton *>(QLatin1StringView(route.at(step)));
                QVERIFY2(button, route.at(step).constData());
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                reached = shown->objectName() == dialog;
                problems = namelessControls(shown);
            }
            if (shown->isVisible())
                static_cast<QDialog *>(shown)->reject();
            // A dialog that will not close otherwise is answered by its default button.
            if (shown->isVisible())
                if (auto *ok = shown->findChild<QPushButton *>(QStringLiteral("Command3")))
                    ok->click();
        });
    }
    trigger(route.constFirst().constData());
    QVERIFY(answers.allUsed());
    QVERIFY2(reached, qPrintable(dialog));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void AccessibleNamesTest::frameWizardSteps_data()
{
    QTest::addColumn<QString>("layout");   // the option of the first step
    QTest::addColumn<QString>("step");
    QTest::newRow("side by side") << "Option7" << "Form10";
    QTest::newRow("one above the other") << "Option8" << "Form12";
}

void AccessibleNamesTest::frameWizardSteps()
{
    QFETCH(QString, layout);
    QFETCH(QString, step);
    ModalAnswers answers;
    answers.then([&](QWidget *first) {
        QTest::mouseClick(first->findChild<QAbstractButton *>(layout), Qt::LeftButton);
        QTest::mouseClick(first->findChild<QAbstractButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    trigger("fwizard");
    QVERIFY(answers.allUsed());
    QWidget *shown = shownWindow(step);
    QVERIFY2(shown, qPrintable(step));
    const QStringList problems = namelessControls(shown);
    shown->close();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void AccessibleNamesTest::recoveryDialog()
{
    RecoveryDialog dialog({{QStringLiteral("/home/utente/sito/indice.htm"), QDateTime::currentDateTime(), 1200, true},
                           {QStringLiteral("Nuovo documento"), QDateTime::currentDateTime(), 40, false}},
                          window.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList problems = namelessControls(&dialog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// The swatches are read by the colour they write, in Italian; the button after them says what
// it opens.
void AccessibleNamesTest::paletteSwatchesSayTheirColours()
{
    const QStringList colours{"Bianco", "Nero", "Rosso", "Blu", "Giallo", "Verde", "Ciano", "Argento",
                              "Magenta", "Bordeaux", "Blu marino", "Lilla", "Lavanda", "Arancione",
                              "Grigio", "Verde petrolio"};
    for (int i = 0; i < colours.size(); ++i) {
        auto *swatch = window->findChild<QAbstractButton *>(QStringLiteral("Picture%1").arg(i + 1));
        QVERIFY(swatch);
        QCOMPARE(accessibleName(swatch), colours.at(i));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(swatch);
        QCOMPARE(iface->role(), QAccessible::Button);
        // What it writes is said too, as the tooltip shows it.
        QVERIFY2(iface->text(QAccessible::Description).contains(swatch->toolTip()), qPrintable(colours.at(i)));
    }
    auto *more = window->findChild<QWidget *>(QStringLiteral("Palette"))->findChild<QAbstractButton *>(QStringLiteral("Command1"));
    QCOMPARE(accessibleName(more), QStringLiteral("Altri colori"));
}

void AccessibleNamesTest::comboBoxesSayTheirLabels_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("name");
    QTest::newRow("style sheet, font") << QByteArray("css") << "Combo1" << "Scelta del font";
    QTest::newRow("style sheet, text colour") << QByteArray("css") << "Combo3" << "Colore";
    QTest::newRow("options, font") << QByteArray("option") << "Combo1" << "Scelta del font";
}

// A combo box is read by its label; what it holds is its value.
void AccessibleNamesTest::comboBoxesSayTheirLabels()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, combo);
    QFETCH(QString, name);
    QString said;
    QString value;
    QString shownText;
    ModalAnswers answers;
    answers.then([&](QWidget *dialog) {
        auto *box = dialog->findChild<QComboBox *>(combo);
        QVERIFY(box);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        said = iface->text(QAccessible::Name);
        value = iface->text(QAccessible::Value);
        shownText = box->currentText();
        static_cast<QDialog *>(dialog)->reject();
    });
    trigger(item.constData());
    QVERIFY(answers.allUsed());
    QCOMPARE(said, name);
    QCOMPARE(value, shownText);
}

QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessiblenames.moc"
