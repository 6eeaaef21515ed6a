/*
 * Reads the command line with Qt's parser and returns the files it names as absolute paths.
 */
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
    QStringList paths;
    // An empty argument names no file and is dropped; the others need not exist, since
    // absoluteFilePath() works on the name alone.
    for (const QString &name : parser.positionalArguments())
        if (!name.isEmpty())
            paths << QFileInfo(name).absoluteFilePath();
    return paths;
}

} // namespace Quillora
