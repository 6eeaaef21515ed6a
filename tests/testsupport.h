#pragma once

// Shared by the test programs that drive the program's windows: what unitsupport.h gives, with
// the application set up as the program does it.

#include "application.h"
#include "unitsupport.h"

namespace TestSupport {

// Isolated folders, and the application's names, Italian translations and icon.
inline std::unique_ptr<QTemporaryDir> isolateConfiguration()
{
    auto dir = isolateFolders();
    Quillora::configureApplication(*qApp);
    return dir;
}

} // namespace TestSupport
