#pragma once
// A box that is both an input and the result of a search: the user types the value to reach, and
// the search writes in its place the value reached at the flow or size it found. Read back as the
// next search's goal, the value reached would move the goal a little with every Enter on the same
// inputs, so the window keeps what was typed and searches for it again while the box still shows
// what the search wrote there. Anything the user types into the box is a new goal.
#include <QString>

namespace kvt {

class SearchedBox {
  public:
    // The goal of a search from the box's text now.
    QString goal(const QString& shown) const { return written_ && shown == reached_ ? typed_ : shown; }
    // A search for `goal` has written `reached` into the box.
    void remember(const QString& goal, const QString& reached) {
        typed_ = goal;
        reached_ = reached;
        written_ = true;
    }
    // The user typed into the box, or the window cleared or loaded it.
    void forget() { written_ = false; }

  private:
    QString typed_;
    QString reached_;
    bool written_ = false;
};

}  // namespace kvt
