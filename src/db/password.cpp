#include "db/password.h"

#include "util/error.h"

#include <sodium.h>

namespace db {

namespace {

void initSodium()
{
    if (sodium_init() < 0) throw util::Error(QStringLiteral("Не удалось подготовить шифрование паролей"));
}

}  // namespace

QString hashPassword(const QString& password)
{
    initSodium();
    const QByteArray utf8 = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw util::Error(QStringLiteral("Недостаточно памяти для шифрования пароля"));
    }
    return QString::fromLatin1(hash);
}

bool verifyPassword(const QString& hash, const QString& password)
{
    if (hash.isEmpty()) return password.isEmpty();
    initSodium();
    const QByteArray stored = hash.toLatin1();
    if (stored.size() >= crypto_pwhash_STRBYTES) return false;
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), utf8.constData(), static_cast<unsigned long long>(utf8.size())) == 0;
}

}  // namespace db
