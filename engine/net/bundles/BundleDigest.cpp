/*
 * Wraps an OpenSSL SHA-256 context that is fed bytes in pieces and yields the first 16 bytes of
 * the hash as hex text. One sticky flag carries a failure from construction through Update to
 * Finish, so a caller only has to check for an empty result at the end. Compute runs the same
 * steps on a local object.
 */
#include "engine/net/bundles/BundleDigest.h"

#include <openssl/evp.h>

namespace engine {
namespace {

EVP_MD_CTX* Context(void* context) { return static_cast<EVP_MD_CTX*>(context); }

}  // namespace

BundleDigest::BundleDigest() : m_context(EVP_MD_CTX_new()) {
    m_failed = m_context == nullptr || EVP_DigestInit_ex(Context(m_context), EVP_sha256(), nullptr) != 1;
}

// OpenSSL's free function accepts null, so a failed allocation needs no check here.
BundleDigest::~BundleDigest() { EVP_MD_CTX_free(Context(m_context)); }

void BundleDigest::Update(std::string_view bytes) {
    if (m_failed || bytes.empty()) return;
    m_failed = EVP_DigestUpdate(Context(m_context), bytes.data(), bytes.size()) != 1;
}

std::string BundleDigest::Finish() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (m_failed || EVP_DigestFinal_ex(Context(m_context), digest, &length) != 1 || length < 16) {
        m_failed = true;
        return {};
    }
    // From here on a second Finish returns empty and Update does nothing, because a finalised
    // context must not be used again without a new init.
    m_failed = true;  // spent
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (int i = 0; i < 16; ++i) {
        // High four bits first, so the byte 0x3f becomes "3f".
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0x0f];
    }
    return text;
}

std::string BundleDigest::Compute(std::string_view bytes) {
    BundleDigest digest;
    digest.Update(bytes);
    return digest.Finish();
}

bool BundleDigest::IsWellFormed(std::string_view digest) {
    if (digest.size() != 32) return false;
    for (char c : digest) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace engine
