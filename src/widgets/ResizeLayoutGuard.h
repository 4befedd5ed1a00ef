#pragma once

class QAbstractItemView;

// Lays a list out again for the width a resize gave it, never inside another
// such layout of the same list: a resize that the layout itself causes (its
// scroll bar shown or hidden) owes it one more pass, made when it returns,
// so that rows whose height follows the width cannot run the resizes and
// layouts into each other without end.
class ResizeLayoutGuard
{
public:
    void LayOut(QAbstractItemView* view);

private:
    bool running_ = false;
    bool owed_ = false;
};
