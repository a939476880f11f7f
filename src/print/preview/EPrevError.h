#pragma once
#include <QString>
#include <stdexcept>

namespace print {

// The error of the page-recording preview control: raised when it needs a printer and none is installed. Windows
// that call the control show message() through the dialog service.
class EPrevError : public std::runtime_error {
public:
    explicit EPrevError(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

} // namespace print
