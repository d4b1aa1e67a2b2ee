/*
 * Turns passwords into storable hashes and checks typed ones, through libsodium. A stored value is
 * checked by verifyPassword if it is a hash and by plainPasswordMatches if it is plain text;
 * isPasswordHash tells the two apart by prefix. The functions that need libsodium initialise it
 * themselves, so callers have no order to keep.
 */
#include "db/password.h"

#include "util/error.h"

#include <sodium.h>

#include <array>

namespace db {

namespace {

void initSodium()
{
    // Repeated calls are harmless: sodium_init returns 1 when the library is already set up, and
    // only a negative result is a failure.
    if (sodium_init() < 0) throw util::Error(QStringLiteral("Не удалось подготовить шифрование паролей"));
}

}  // namespace

QString hashPassword(const QString& password)
{
    initSodium();
    const QByteArray utf8 = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // Draws a fresh random salt, so hashing one password twice gives different texts; compare
    // through verifyPassword, not by equality.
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
    // STRBYTES counts the terminating zero and size() does not, so a text of exactly that many
    // characters is already too long.
    if (stored.size() >= crypto_pwhash_STRBYTES) return false;
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), utf8.constData(), static_cast<unsigned long long>(utf8.size())) == 0;
}

bool isPasswordHash(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2id$")) || stored.startsWith(QLatin1String("$argon2i$"));
}

bool plainPasswordMatches(const QString& stored, const QString& typed)
{
    initSodium();
    // Digests of equal length under a key of this run, so that neither the lengths nor the first
    // differing character change how long the comparison takes.
    static const auto key = [] {
        // Made once per process, so these digests mean nothing after a restart and cannot be
        // stored.
        std::array<unsigned char, crypto_generichash_KEYBYTES> k{};
        randombytes_buf(k.data(), k.size());
        return k;
    }();
    auto digest = [](const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        std::array<unsigned char, crypto_generichash_BYTES> out{};
        crypto_generichash(out.data(), out.size(), reinterpret_cast<const unsigned char*>(utf8.constData()),
                           static_cast<unsigned long long>(utf8.size()), key.data(), key.size());
        return out;
    };
    const auto a = digest(stored);
    const auto b = digest(typed);
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace db
