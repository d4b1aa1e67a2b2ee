#pragma once

#include <QString>
#include <exception>
#include <string>

namespace util {

// The base of every error the program reports to the user in a message box.
class Error : public std::exception {
public:
    explicit Error(QString text) : m_text(std::move(text)), m_utf8(m_text.toStdString()) {}
    const QString& text() const noexcept { return m_text; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_text;
    std::string m_utf8;
};

// A text that should be a number (or a Boolean) and is not. The message quotes the text cut
// short; the subject is the whole text, so that a caller can tell which field held it.
class ConversionError : public Error {
public:
    using Error::Error;
    ConversionError(QString text, QString subject) : Error(std::move(text)), m_subject(std::move(subject)) {}
    const QString& subject() const noexcept { return m_subject; }

private:
    QString m_subject;
};

// A number too large (or infinite, or no number at all) to be written as a number text: a result
// that no calculation of the program can stand by.
class NumberRangeError : public Error {
public:
    using Error::Error;
};

// A file that cannot be read or written.
class FileError : public Error {
public:
    using Error::Error;
};

}  // namespace util
