#include "panesplitter.h"

#include "settingsfile.h"

#include <QSettings>

namespace {
const QString widthKey = QStringLiteral("riquadroFile/larghezza");
}

PaneSplitter::PaneSplitter(QWidget *pane, QWidget *documents, QWidget *parent)
    : QSplitter(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("paneSplitter"));
    addWidget(pane);
    addWidget(documents);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    setChildrenCollapsible(false);
    const int width = QSettings(storePath(), QSettings::IniFormat).value(widthKey).toInt();
    if (width > 0)
        setSizes({width, std::max(width, documents->sizeHint().width()) * 4});
    connect(this, &QSplitter::splitterMoved, this, &PaneSplitter::storeWidth);
}

QString PaneSplitter::storePath()
{
    return SettingsFiles::path(fileName);
}

int PaneSplitter::paneWidth() const
{
    return sizes().value(0);
}

void PaneSplitter::storeWidth()
{
    QSettings settings(storePath(), QSettings::IniFormat);
    settings.setValue(widthKey, paneWidth());
}
