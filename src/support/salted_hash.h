#pragma once

/// A short secret that must be checked but never kept, such as a PIN: PBKDF2 with HMAC-SHA-256 over a random salt.
/// The stored text reads "pbkdf2-sha256$<iterations>$<salt in hex>$<hash in hex>", so that the iteration count may
/// grow later without making older texts unreadable.

#include <string>
#include <string_view>

namespace oxel {

/// A fresh salt each time: two calls with one secret give different texts.
std::string salted_hash(std::string_view secret);

/// Compares in constant time. A stored text of another form matches nothing.
bool matches_salted_hash(std::string_view secret, std::string_view stored);

}  // namespace oxel
