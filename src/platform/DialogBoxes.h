#pragma once

namespace platform {

// Makes the dialog service show real boxes (QMessageBox, QInputDialog). The application object installs them
// once it exists; a test's responder still answers before them.
void InstallDialogBoxes();

} // namespace platform
