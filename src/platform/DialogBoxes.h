#pragma once

class QFileDialog;

namespace platform {

// Makes the dialog service show real boxes (QMessageBox, QInputDialog). The application object installs them
// once it exists; a test's responder still answers before them.
void InstallDialogBoxes();

// Makes a file dialog of the program speak Japanese whatever the locale of the session: Qt's own dialog (whose
// texts the program's translation gives; a desktop's dialog would follow the session's language), its file list's
// dates in the program's Japanese format rather than the session's. Every file dialog of the program is prepared
// so before it is shown.
void prepareFileDialog(QFileDialog &dialog);

} // namespace platform
