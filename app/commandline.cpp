#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace Quillora {

QStringList filesFromCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Editor per l'HTML scritto a mano."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("I documenti da aprire."),
                                 QStringLiteral("[file...]"));
    parser.process(arguments);
    const QStringList names = parser.positionalArguments();
    QStringList paths;
    for (const QString &name : names) {
        if (name.isEmpty())
            continue;
        if (name.size() > maxFileNameLength) {
            noteNameTooLong(name.size(), "nella riga di comando");
            continue;
        }
        if (paths.size() == maxFileNames) {
            noteTooManyNames(names.size(), "nella riga di comando");
            break;
        }
        paths << QFileInfo(name).absoluteFilePath();
    }
    return paths;
}

void noteNameTooLong(qsizetype length, const char *from)
{
    qWarning("quillora: un nome di file di %lld caratteri %s è stato ignorato (al massimo %lld)",
             static_cast<long long>(length), from, static_cast<long long>(maxFileNameLength));
}

void noteTooManyNames(qsizetype count, const char *from)
{
    qWarning("quillora: %lld nomi di file %s; quelli oltre i primi %lld sono stati ignorati",
             static_cast<long long>(count), from, static_cast<long long>(maxFileNames));
}

} // namespace Quillora
