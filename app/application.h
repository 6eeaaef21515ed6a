#pragma once

class QApplication;

namespace Quillora {

// Names, Italian translations of Qt's own texts, and the icon. Called once, before any window.
void configureApplication(QApplication &app);

} // namespace Quillora
