#pragma once
#include <stdexcept>

#include <QString>

// An error of a mix file operation that is not the XML facility's own: a mix name that cannot be a file name in the
// data folder, a file without the root "配合設計書", a value that does not convert. message() is Japanese.
class MixFileError : public std::runtime_error {
public:
    explicit MixFileError(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};
