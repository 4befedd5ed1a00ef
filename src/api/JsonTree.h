#pragma once

#include "api/JsonScanner.h"

#include <QLatin1String>
#include <QString>
#include <QVarLengthArray>

class JsonMembers;

// One value of the text read in one pass into a small tree of offsets, as
// the QJsonValue of the same bytes would hold it: each object's members in
// Qt's key order (see Compare), each key once, with the value Qt keeps of a
// repeated key. That is mostly the last, but Qt sorts the members with an
// unstable sort, so in an object of more than 16 members it can be an
// earlier one: the same sort runs here, so the same one is kept. Nothing is
// decoded or copied: a value is read from the text when asked for, through
// JsonMembers. For the small nested objects of a bulk reply (an attachment,
// a vote, a message's extras), whose records must stay the object path's.
class JsonTree
{
public:
    // Reads the value the scanner stands at, of any type. The text must
    // outlive the tree.
    explicit JsonTree(JsonScanner& s);

    JsonTree(const JsonTree&) = delete;
    JsonTree& operator=(const JsonTree&) = delete;

    // The top value's members: empty when it is no object.
    JsonMembers Root() const;

    struct Node
    {
        JsonScanner::Type type = JsonScanner::Type::Invalid;
        qsizetype at = 0; // where the value starts in the text
        int first = 0; // a container's first child in the child list
        int count = 0; // and its number of members or elements
        const char* text = nullptr; // a string's bytes between its quotes
        int size = 0;
        bool escaped = false;
    };
    const Node& NodeAt(int node) const { return nodes_.at(node); }
    // The node of a container's i-th member or element.
    int ChildNode(int node, int i) const { return children_.at(nodes_.at(node).first + i).node; }
    // A member's key: its decoded text, and the key as it stands when it is
    // printable ASCII without escapes (else null).
    QString Key(int node, int i) const;
    QLatin1String PlainKey(int node, int i) const;
    // The member of an ASCII key in an object node; -1 when there is none.
    int Find(int node, const char* key) const;
    // A reader at a node's value; at nothing (every read fails) for -1.
    JsonScanner ScannerAt(int node) const;
    // A string node's text; empty for any other node.
    QString Text(int node) const;

private:
    struct Child
    {
        const char* key = nullptr; // as it stands between the quotes
        int size = 0;
        int decoded = -1; // for a key with escapes, its text in decoded_; else -1 (UTF-8 as it stands)
        bool plain = false; // printable ASCII without escapes
        int node = -1;
    };
    int Read(JsonScanner& s);
    void Close(int node, int from, bool object);
    int Compare(const Child& a, const Child& b) const;

    JsonScanner text_;
    QVarLengthArray<Node, 32> nodes_;
    QVarLengthArray<Child, 32> children_;
    QVarLengthArray<Child, 16> pending_; // the members of the containers still open
    QVarLengthArray<QString, 1> decoded_;
};
