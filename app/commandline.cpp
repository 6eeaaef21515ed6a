/*
 * Turns the program's arguments into a bounded list of absolute file paths, or prints an answer
 * and ends the process. filesFromCommandLine() hands help, version and parse errors to answer(),
 * which does not return, so the code after those checks deals only with files to open. It runs
 * once the application's name and version are set, because its texts show them.
 * asksForHelpOrVersion() reads the raw argv instead, since main() needs its result before the
 * application object exists. The two note functions also serve the names received from a second
 * start.
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Quillora {

namespace {

// The texts of the command line are translated in this context.
class CommandLine
{
    // Gives the class a static tr() whose context is "CommandLine". The QT_TRANSLATE_NOOP texts
    // below must name the same context, or tr() would not find their translations.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// One row of the help: the spellings of an option or the name of an argument, and what it is.
struct HelpRow
{
    QString names;
    QString description;
};

// The width is taken over both lists first, so that the descriptions line up across the two
// sections. With "-v, --version" (13 characters) as the longest, names are padded to 15 and, after
// the indent of 2, each description starts 17 characters in.
QString helpText(const QList<HelpRow> &options, const QList<HelpRow> &arguments)
{
    qsizetype width = 0;
    for (const QList<HelpRow> *rows : {&options, &arguments})
        for (const HelpRow &row : *rows)
            width = std::max(width, row.names.size());
    QString help = CommandLine::tr("Uso: %1 [opzioni] [file...]").arg(QCoreApplication::applicationName())
                 + u'\n' + CommandLine::tr("Editor per l'HTML scritto a mano.") + u'\n';
    const auto section = [&](const QString &title, const QList<HelpRow> &rows) {
        help += u'\n' + title + u'\n';
        for (const HelpRow &row : rows)
            help += QStringLiteral("  ") + row.names.leftJustified(width + 2) + row.description + u'\n';
    };
    section(CommandLine::tr("Opzioni:"), options);
    section(CommandLine::tr("Argomenti:"), arguments);
    help += u'\n' + CommandLine::tr("Se il programma è già aperto, i documenti si aprono nella sua finestra.")
          + u'\n' + CommandLine::tr("Un file il cui nome comincia con un trattino va dato dopo \"--\".") + u'\n';
    return help;
}

// Ends through std::exit(), which does not unwind the stack: the destructors of objects local to
// the callers, main() included, do not run.
[[noreturn]] void answer(const QString &message, FILE *stream, int status)
{
    std::fputs(message.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    std::exit(status);
}

} // namespace

QStringList filesFromCommandLine(const QStringList &arguments)
{
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        CommandLine::tr("Mostra questo aiuto ed esce."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           CommandLine::tr("Mostra la versione del programma ed esce."));
    QCommandLineParser parser;
    parser.addOption(helpOption);
    parser.addOption(versionOption);

    const QString program = QCoreApplication::applicationName();
    // parse() only reports failure, whereas process() would print its own message and exit.
    if (!parser.parse(arguments)) {
        QString message;
        // The parser gives the names without dashes, so they are put back by length: "x" is shown
        // as "-x", "foo" as "--foo". The list is empty when parsing failed for another reason,
        // such as "--help=1", and then errorText() explains it.
        const QStringList unknown = parser.unknownOptionNames();
        for (const QString &name : unknown)
            message += CommandLine::tr("%1: opzione sconosciuta: %2")
                           .arg(program, (name.size() == 1 ? u"-" : u"--") + name) + u'\n';
        if (unknown.isEmpty())
            message = program + QStringLiteral(": ") + parser.errorText() + u'\n';
        message += CommandLine::tr("Le opzioni sono descritte da \"%1 --help\".").arg(program) + u'\n';
        answer(message, stderr, EXIT_FAILURE);
    }
    // Tested before the version, so the help wins when both are asked for.
    if (parser.isSet(helpOption))
        answer(helpText({{QStringLiteral("-h, --help"), helpOption.description()},
                         {QStringLiteral("-v, --version"), versionOption.description()}},
                        {{QStringLiteral("file..."), CommandLine::tr("I documenti da aprire.")}}),
               stdout, EXIT_SUCCESS);
    if (parser.isSet(versionOption))
        answer(program + u' ' + QCoreApplication::applicationVersion() + u'\n', stdout, EXIT_SUCCESS);

    const QStringList names = parser.positionalArguments();
    QStringList paths;
    for (const QString &name : names) {
        if (name.isEmpty())
            continue;
        if (name.size() > maxFileNameLength) {
            noteNameTooLong(name.size(), NamesFrom::CommandLine);
            continue;
        }
        // Comes after the two tests above, so empty and overlong names use up no place. The note
        // appears only when a usable name is left over: 1000 give none, the 1001st gives one and
        // ends the loop.
        if (paths.size() == maxFileNames) {
            noteTooManyNames(names.size(), NamesFrom::CommandLine);
            break;
        }
        // Made absolute here because the path may be handed to a program already running, whose
        // current folder can be another.
        paths << QFileInfo(name).absoluteFilePath();
    }
    return paths;
}

void noteNameTooLong(qsizetype length, NamesFrom from)
{
    // Each case is a whole sentence, so that a translation is free to order its words. The macro
    // only marks the text for extraction; tr(note) looks it up at run time.
    const char *note = from == NamesFrom::CommandLine
        ? QT_TRANSLATE_NOOP("CommandLine", "quillora: un nome di file di %1 caratteri nella riga di comando è stato "
                                           "ignorato (al massimo %2)")
        : QT_TRANSLATE_NOOP("CommandLine", "quillora: un nome di file di %1 caratteri ricevuti da un secondo avvio è "
                                           "stato ignorato (al massimo %2)");
    qWarning("%s", qUtf8Printable(CommandLine::tr(note).arg(length).arg(maxFileNameLength)));
}

void noteTooManyNames(qsizetype count, NamesFrom from)
{
    const char *note = from == NamesFrom::CommandLine
        ? QT_TRANSLATE_NOOP("CommandLine", "quillora: %1 nomi di file nella riga di comando; quelli oltre i primi %2 "
                                           "sono stati ignorati")
        : QT_TRANSLATE_NOOP("CommandLine", "quillora: %1 nomi di file ricevuti da un secondo avvio; quelli oltre i "
                                           "primi %2 sono stati ignorati");
    qWarning("%s", qUtf8Printable(CommandLine::tr(note).arg(count).arg(maxFileNames)));
}

bool asksForHelpOrVersion(int argc, char *argv[])
{
    // Starts at 1 to pass over the program's name. The spellings compared here must be kept in
    // step with the options declared in filesFromCommandLine().
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (std::strcmp(argument, "--") == 0)
            return false;
        for (const char *option : {"-h", "--help", "-v", "--version"})
            if (std::strcmp(argument, option) == 0)
                return true;
    }
    return false;
}

} // namespace Quillora
