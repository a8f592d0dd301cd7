/*
 * Turns user records into bytes and back. Encode writes a header naming the record type, then
 * sends each field to the Put overload for its type; Decode checks the header, picks the record
 * type by that name and reads the fields with the matching Value overloads. Both directions walk
 * RecordFields, so the field list sets the byte order, and each Put must stay the mirror of its
 * Value. A failure at any point gives nullopt, not a partly filled record.
 */
#include "services/MintaloomUserRecordFile.h"

#include "core/RecordFields.h"
#include "engine/text/Utf8Text.h"

namespace Mintaloom {
namespace {

// Low byte first, whatever the machine's own order: 0x0102 is written as 02 01.
void PutU16(std::string& a_refOut, std::uint16_t a_iValue) {
    a_refOut.push_back(static_cast<char>(a_iValue & 0xFF));
    a_refOut.push_back(static_cast<char>((a_iValue >> 8) & 0xFF));
}

void PutU32(std::string& a_refOut, std::uint32_t a_iValue) {
    for (int shift = 0; shift < 32; shift += 8) a_refOut.push_back(static_cast<char>((a_iValue >> shift) & 0xFF));
}

// Texts are at most MAX_TEXT_BYTES of UTF-8, so a file is never written that could not be
// read back.
bool Put(std::string& a_refOut, const std::string& a_strText) {
    if (a_strText.size() > MintaloomUserRecordFile::MAX_TEXT_BYTES || !engine::Utf8Text::IsValid(a_strText)) {
        return false;
    }
    PutU32(a_refOut, static_cast<std::uint32_t>(a_strText.size()));
    a_refOut += a_strText;
    return true;
}

bool Put(std::string& a_refOut, MintaloomLoginType a_eLoginType) {
    // Goes through a signed 32-bit value, so None (-1) is written as FF FF FF FF and Value can
    // turn it back into -1.
    PutU32(a_refOut, static_cast<std::uint32_t>(static_cast<std::int32_t>(a_eLoginType)));
    return true;
}

bool Put(std::string& a_refOut, bool a_bFlag) {
    a_refOut.push_back(a_bFlag ? 1 : 0);
    return true;
}

// The record's fields in list order after the header naming its type.
template <class R>
std::optional<std::string> EncodeFields(const std::string& a_strTypeName, const R& a_refRecord) {
    std::string bytes = MintaloomUserRecordFile::MAGIC;
    PutU16(bytes, MintaloomUserRecordFile::FORMAT_VERSION);
    // The length has a single byte, so a type name may have at most 255 bytes; the two in use have
    // 13 and 8.
    bytes.push_back(static_cast<char>(a_strTypeName.size()));
    bytes += a_strTypeName;
    bool ok = true;
    // After the first field that fails, ok stops further Put calls, though the walk itself goes
    // on. The partly filled bytes are then dropped.
    Zentor::Dino::RecordFields::ForEach<R>([&](const auto& a_field) { ok = ok && Put(bytes, a_field.Get(a_refRecord)); });
    if (!ok) return std::nullopt;
    return bytes;
}

// Reads from the front of the bytes; every read checks that the bytes are there.
class Reader {
public:
    // Keeps a view and not a copy, so the bytes must outlive the reader.
    explicit Reader(std::string_view a_strBytes) : m_bytes(a_strBytes) {}

    bool Take(size_t a_iCount, std::string_view& a_refOut) {
        // Compares with what is left instead of adding to m_at, which could overflow for a huge
        // count; m_at never passes the size, so the subtraction cannot wrap. With 10 bytes and
        // m_at at 8, asking for 4 fails and moves nothing.
        if (m_bytes.size() - m_at < a_iCount) return false;
        a_refOut = m_bytes.substr(m_at, a_iCount);
        m_at += a_iCount;
        return true;
    }
    bool U8(std::uint8_t& a_refOut) {
        std::string_view b;
        if (!Take(1, b)) return false;
        a_refOut = static_cast<std::uint8_t>(b[0]);
        return true;
    }
    bool U16(std::uint16_t& a_refOut) {
        std::string_view b;
        if (!Take(2, b)) return false;
        // The unsigned casts matter where char is signed: a byte of 0x80 or more would otherwise
        // be sign-extended and spoil the upper bits.
        a_refOut = static_cast<std::uint16_t>(static_cast<unsigned char>(b[0]) | (static_cast<unsigned char>(b[1]) << 8));
        return true;
    }
    bool U32(std::uint32_t& a_refOut) {
        std::string_view b;
        if (!Take(4, b)) return false;
        a_refOut = 0;
        // Builds the number from the highest byte down: 05 01 00 00 gives 0x0105, which is 261.
        for (int k = 3; k >= 0; --k) a_refOut = (a_refOut << 8) | static_cast<unsigned char>(b[static_cast<size_t>(k)]);
        return true;
    }
    bool Value(std::string& a_refOut) {
        std::uint32_t length = 0;
        std::string_view b;
        // The length is held against the limit before any text is taken, and the output is
        // assigned once the UTF-8 check has passed.
        if (!U32(length) || length > MintaloomUserRecordFile::MAX_TEXT_BYTES || !Take(length, b) ||
            !engine::Utf8Text::IsValid(b)) {
            return false;
        }
        a_refOut.assign(b);
        return true;
    }
    bool Value(MintaloomLoginType& a_refOut) {
        std::uint32_t value = 0;
        if (!U32(value)) return false;
        const auto type = static_cast<std::int32_t>(value);
        // Checked before the cast, so no value outside the named ones gets into a record. A new
        // login type needs this range widened as well.
        if (type < -1 || type > 1) return false;
        a_refOut = static_cast<MintaloomLoginType>(type);
        return true;
    }
    bool Value(bool& a_refOut) {
        std::uint8_t value = 0;
        // A byte of 2 or more is refused, not read as true.
        if (!U8(value) || value > 1) return false;
        a_refOut = value == 1;
        return true;
    }
    bool AtEnd() const { return m_at == m_bytes.size(); }

private:
    std::string_view m_bytes;
    size_t m_at = 0;
};

template <class R>
bool DecodeFields(Reader& a_refReader, R& a_refRecord) {
    bool ok = true;
    Zentor::Dino::RecordFields::ForEach<R>(
        [&](const auto& a_field) { ok = ok && a_refReader.Value(a_refRecord.*a_field.member); });
    // Bytes left over after the last field make the whole record unreadable.
    return ok && a_refReader.AtEnd();
}

}  // namespace

std::optional<std::string> MintaloomUserRecordFile::Encode(const MintaloomUser& a_refUser) {
    return EncodeFields(MINTALOOM_USER_TYPE_NAME, a_refUser);
}

std::optional<std::string> MintaloomUserRecordFile::Encode(const DinoUser& a_refUser) {
    return EncodeFields(DINO_USER_TYPE_NAME, a_refUser);
}

std::optional<MintaloomUserRecordFile::Record> MintaloomUserRecordFile::Decode(std::string_view a_strBytes) {
    Reader reader(a_strBytes);
    std::string_view magic;
    std::uint16_t version = 0;
    std::uint8_t nameLength = 0;
    std::string_view typeName;
    // The order of these tests counts: each read moves the reader on, and nameLength must be read
    // before the name that it measures.
    if (!reader.Take(MAGIC.size(), magic) || magic != MAGIC || !reader.U16(version) || version != FORMAT_VERSION ||
        !reader.U8(nameLength) || !reader.Take(nameLength, typeName)) {
        return std::nullopt;
    }
    if (typeName == MINTALOOM_USER_TYPE_NAME) {
        MintaloomUser user;
        if (!DecodeFields(reader, user)) return std::nullopt;
        return Record(std::move(user));
    }
    if (typeName == DINO_USER_TYPE_NAME) {
        DinoUser user;
        if (!DecodeFields(reader, user)) return std::nullopt;
        return Record(std::move(user));
    }
    return std::nullopt;
}

}  // namespace Mintaloom
