/*
 * Answers keyed reads on one node of a parsed tree. Each read turns its key into a child node
 * through Member, then either asks the tree about that node or opens a scanner on it and leaves
 * the verdict to the shared value rules. An absent key travels as node -1 all the way, so the
 * readers need no separate case for it.
 */
#include "api/JsonMembers.h"

#include "api/JsonValues.h"
#include "api/ReplyObjects.h"

// The test for a negative node comes first: Object passes on Member's -1 for an absent key, and
// NodeAt must not see it.
JsonMembers::JsonMembers(const JsonTree* tree, int node)
    : tree_(tree), node_(node), object_(node >= 0 && tree->NodeAt(node).type == JsonScanner::Type::Object)
{
}

int JsonMembers::Member(const char* key) const
{
    if (!object_)
        return -1;
    const int i = tree_->Find(node_, key);
    return i < 0 ? -1 : tree_->ChildNode(node_, i);
}

JsonScanner JsonMembers::Value(const char* key) const
{
    return tree_->ScannerAt(Member(key));
}

bool JsonMembers::Holds(const char* key) const
{
    const int member = Member(key);
    return member >= 0 && tree_->NodeAt(member).type != JsonScanner::Type::Null;
}

QString JsonMembers::Text(const char* key) const
{
    const int member = Member(key);
    return member < 0 ? QString() : tree_->Text(member);
}

qint64 JsonMembers::Id(const char* key) const
{
    JsonScanner v = Value(key);
    return IdReading(v);
}

int JsonMembers::StrictInt(const char* key, int fallback) const
{
    JsonScanner v = Value(key);
    return StrictIntValue(v, fallback);
}

bool JsonMembers::StrictBool(const char* key, bool fallback) const
{
    // The type is checked before a scanner is made, so an absent key, a null or a number such as 1
    // gives the fallback.
    const int member = Member(key);
    if (member < 0 || tree_->NodeAt(member).type != JsonScanner::Type::Bool)
        return fallback;
    JsonScanner v = tree_->ScannerAt(member);
    return StrictBoolValue(v, fallback);
}

QString JsonMembers::Loose(const char* key) const
{
    JsonScanner v = Value(key);
    return LooseText(v);
}

JsonMembers JsonMembers::Object(const char* key) const
{
    return JsonMembers(tree_, Member(key));
}
