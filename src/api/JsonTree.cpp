/*
 * Turns one JSON value into flat lists joined by index: nodes_ holds the values, children_ the
 * members and elements. Read walks the scanner recursively and gathers an open container's
 * children on pending_; at the container's end Close sorts them, drops repeated keys and moves
 * them into children_ as one unbroken run. Lookups go by these indexes and return to the source
 * bytes through text_, so the bytes must stay in place as long as the tree is used.
 */
#include "api/JsonTree.h"

#include "api/JsonMembers.h"

#include <algorithm>
#include <cstring>

namespace {

// The next code point of checked UTF-8.
uint nextUtf8(const uchar*& p)
{
    const uint b = *p++;
    if (b < 0x80)
        return b;
    const int more = b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : 1;
    // The mask keeps the lead byte's payload bits. For E2 82 AC, more is 2 and the mask 0x0f: 2,
    // then 0x82, then 0x20AC. No end is checked here, so a cut-off sequence must never get in.
    uint c = b & (0x3f >> more);
    for (int i = 0; i < more; ++i)
        c = (c << 6) | (*p++ & 0x3f);
    return c;
}

// The next code point of UTF-16, a lone surrogate read as U+FFFD.
uint nextUtf16(const QChar*& p, const QChar* end)
{
    const QChar c = *p++;
    if (!c.isSurrogate())
        return c.unicode();
    // p already stands past c, so it is tested against end before the low half is looked at.
    if (c.isHighSurrogate() && p != end && p->isLowSurrogate())
        return QChar::surrogateToUcs4(c, *p++);
    return QChar::ReplacementCharacter;
}

// UTF-8 against UTF-16, by code points.
int compareMixed(const char* utf8, int size, const QString& utf16)
{
    auto a = reinterpret_cast<const uchar*>(utf8);
    const auto aEnd = a + size;
    const QChar* b = utf16.constData();
    const QChar* bEnd = b + utf16.size();
    while (a < aEnd && b < bEnd) {
        const uint ca = nextUtf8(a);
        const uint cb = nextUtf16(b, bEnd);
        if (ca != cb)
            return int(ca) - int(cb);
    }
    // With one text a prefix of the other, the shorter sorts first: "ab" against "abc" gives 0 -
    // 1.
    return int(a < aEnd) - int(b < bEnd);
}

} // namespace

// text_ is copied before Read moves the scanner on; offsets count from the start of the text, so
// they hold for the copy too.
JsonTree::JsonTree(JsonScanner& s) : text_(s)
{
    Read(s);
}

JsonMembers JsonTree::Root() const
{
    return JsonMembers(this, 0);
}

int JsonTree::Read(JsonScanner& s)
{
    // The slot is taken before any child is read, so the top value is node 0 and a parent comes
    // before its children. The value is built in a local and stored by index, because the appends
    // of nested calls can move nodes_ in memory.
    const int index = nodes_.size();
    nodes_.append(Node());
    Node node;
    node.at = s.Offset();
    node.type = s.Peek();
    switch (node.type) {
    case JsonScanner::Type::Object: {
        s.EnterObject();
        const int from = pending_.size();
        JsonScanner::Key key;
        while (s.NextMember(key)) {
            Child c;
            c.key = key.data;
            c.size = key.size;
            c.plain = !key.escaped;
            // The cast matters where char is signed: a byte of 0x80 or more would otherwise
            // compare as negative.
            for (int i = 0; i < key.size && c.plain; ++i)
                c.plain = uchar(key.data[i]) >= 0x20 && uchar(key.data[i]) < 0x7f;
            if (key.escaped) {
                c.decoded = decoded_.size();
                decoded_.append(s.KeyText(key));
            }
            // A nested container cuts pending_ back to the length it found, so this container's
            // children stay adjacent from index from on.
            c.node = Read(s);
            pending_.append(c);
        }
        // Stored before Close, which writes first and count into the same slot; the other order
        // would wipe them.
        nodes_[index] = node;
        Close(index, from, true);
        return index;
    }
    case JsonScanner::Type::Array: {
        s.EnterArray();
        const int from = pending_.size();
        while (s.NextElement()) {
            Child c;
            c.node = Read(s);
            pending_.append(c);
        }
        nodes_[index] = node;
        Close(index, from, false);
        return index;
    }
    case JsonScanner::Type::String: {
        JsonScanner::Key bytes;
        if (s.ReadStringBytes(bytes)) {
            node.text = bytes.data;
            node.size = bytes.size;
            node.escaped = bytes.escaped;
        }
        break;
    }
    case JsonScanner::Type::Number:
    case JsonScanner::Type::Bool:
    case JsonScanner::Type::Null:
        s.Skip();
        break;
    // After a fault the node stays Invalid but is still attached to its parent, which keeps what
    // was read so far.
    case JsonScanner::Type::Invalid:
        break;
    }
    nodes_[index] = node;
    return index;
}

void JsonTree::Close(int node, int from, bool object)
{
    Child* begin = pending_.begin() + from;
    Child* end = pending_.end();
    if (object && end - begin > 1) {
        // Qt's own sort, unstable as it is: of equal keys, the one it leaves last survives.
        std::sort(begin, end, [this](const Child& a, const Child& b) { return Compare(a, b) < 0; });
        // Sorting made equal keys neighbours, so keeping the last of each run leaves one: a, a, b
        // becomes the second a, then b. kept never overtakes c, so the move works in place.
        Child* kept = begin;
        for (Child* c = begin; c != end; ++c) {
            if (c + 1 != end && Compare(*c, *(c + 1)) == 0)
                continue;
            *kept++ = *c;
        }
        end = kept;
    }
    nodes_[node].first = children_.size();
    nodes_[node].count = int(end - begin);
    children_.append(begin, int(end - begin));
    pending_.resize(from);
}

// As Qt compares keys when it sorts an object: a key without escapes stays
// UTF-8 and compares bytewise (code point order), a key with escapes
// becomes UTF-16 and compares by code units, and the two against each
// other compare by code points.
int JsonTree::Compare(const Child& a, const Child& b) const
{
    // The forms can disagree: U+1F600 sorts after U+FF01 as UTF-8 (F0 against EF), but before it
    // as UTF-16 (D83D against FF01).
    if (a.decoded < 0 && b.decoded < 0) {
        const int common = std::min(a.size, b.size);
        const int c = common > 0 ? memcmp(a.key, b.key, size_t(common)) : 0;
        return c != 0 ? c : a.size - b.size;
    }
    if (a.decoded >= 0 && b.decoded >= 0)
        return decoded_.at(a.decoded).compare(decoded_.at(b.decoded));
    return a.decoded < 0 ? compareMixed(a.key, a.size, decoded_.at(b.decoded))
                         : -compareMixed(b.key, b.size, decoded_.at(a.decoded));
}

// Returns the member's position within the object, not a node index; ChildNode turns it into one.
int JsonTree::Find(int node, const char* key) const
{
    const int size = int(strlen(key));
    const Node& n = nodes_.at(node);
    for (int i = 0; i < n.count; ++i) {
        const Child& c = children_.at(n.first + i);
        if (c.decoded < 0) {
            if (c.size == size && memcmp(c.key, key, size_t(size)) == 0)
                return i;
        } else if (decoded_.at(c.decoded) == QLatin1String(key, size)) {
            return i;
        }
    }
    return -1;
}

QString JsonTree::Key(int node, int i) const
{
    const Child& c = children_.at(nodes_.at(node).first + i);
    return c.decoded >= 0 ? decoded_.at(c.decoded) : QString::fromUtf8(c.key, c.size);
}

QLatin1String JsonTree::PlainKey(int node, int i) const
{
    const Child& c = children_.at(nodes_.at(node).first + i);
    // An empty key counts as plain too, so a size of 0 alone does not mean the key was refused.
    return c.plain ? QLatin1String(c.key, c.size) : QLatin1String();
}

JsonScanner JsonTree::ScannerAt(int node) const
{
    return node < 0 ? JsonScanner(nullptr, 0) : text_.At(nodes_.at(node).at);
}

QString JsonTree::Text(int node) const
{
    const Node& n = nodes_.at(node);
    if (n.type != JsonScanner::Type::String)
        return QString();
    return text_.KeyText(JsonScanner::Key { n.text, n.size, n.escaped });
}
