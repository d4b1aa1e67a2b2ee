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

// Whether a stored value is a password hash of the kind hashPassword makes (an Argon2 text).
bool isPasswordHash(const QString& stored);

// Whether the typed password equals a password stored as it was typed (by another program that
// shares the database), compared in constant time so that the time taken tells nothing of either.
bool plainPasswordMatches(const QString& stored, const QString& typed);

}  // namespace db
