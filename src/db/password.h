#pragma once

#include <QString>

// Passwords are stored only as salted hashes (Argon2id through libsodium, moderate cost).
namespace db {

// The hash to store for a password: a self-describing text of the algorithm, cost, salt and hash.
// Throws util::Error when hashing is impossible (out of memory).
QString hashPassword(const QString& password);

// Whether the password is the one the stored hash was made from. An empty stored value matches only
// the empty password; any other text that is no hash matches nothing.
bool verifyPassword(const QString& hash, const QString& password);

}  // namespace db
