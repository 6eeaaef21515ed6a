#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <optional>

// "Riapri i documenti all'avvio": whether the pages open at the last normal end open again at
// start-up (off at first), and those pages, kept in a file of their own beside the settings
// files. Every call reads or writes the file afresh.
namespace StartupSession {

inline constexpr QLatin1StringView fileName{"sessione.ini"};
QString path();

bool reopens();
// The reason, in Italian, when the choice could not be stored.
std::optional<QString> setReopens(bool on);

// The files of the pages, in the order of their tabs.
QStringList documents();
std::optional<QString> setDocuments(const QStringList &paths);

} // namespace StartupSession
