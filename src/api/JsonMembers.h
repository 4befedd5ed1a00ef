#pragma once

#include "api/JsonScanner.h"
#include "api/JsonTree.h"

#include <QLatin1String>
#include <QString>

// The members of one object of a JsonTree, read as the QJsonObject of the
// same bytes reads them, by the shared value rules (JsonValues.h,
// ReplyObjects.h). A view: the tree must outlive it. A value that is no
// object reads as an object without members.
class JsonMembers
{
public:
    JsonMembers(const JsonTree* tree, int node);

    bool IsObject() const { return object_; }
    bool IsEmpty() const { return Size() == 0; }
    int Size() const { return object_ ? tree_->NodeAt(node_).count : 0; }

    // A reader at the value of an ASCII key; when there is none, a reader at
    // nothing, whose every read fails (so it reads as an absent key).
    JsonScanner Value(const char* key) const;
    // Present, and not null.
    bool Holds(const char* key) const;

    QString Text(const char* key) const;
    qint64 Id(const char* key) const;
    int StrictInt(const char* key, int fallback = 0) const;
    bool StrictBool(const char* key, bool fallback) const;
    QString Loose(const char* key) const;
    // The members of a member; empty when it is no object.
    JsonMembers Object(const char* key) const;
    // Each element of a member that is an array, as members (empty for one
    // that is no object); each returns false to stop.
    template<class Each> void EachObject(const char* key, Each each) const
    {
        const int list = Member(key);
        if (list < 0 || tree_->NodeAt(list).type != JsonScanner::Type::Array)
            return;
        for (int i = 0, n = tree_->NodeAt(list).count; i < n; ++i) {
            if (!each(JsonMembers(tree_, tree_->ChildNode(list, i))))
                return;
        }
    }

    const JsonTree& Tree() const { return *tree_; }
    int Node() const { return node_; }

private:
    // The node of a member; -1 when there is none.
    int Member(const char* key) const;

    const JsonTree* tree_;
    int node_;
    bool object_;
};
