#pragma once

class QApplication;

namespace Quillora {

// Names, Italian translations of Qt's own texts, the icon, and the address scheme of local frames
// in the previews. Called once, before any window.
void configureApplication(QApplication &app);

} // namespace Quillora
