// LinkedAvlNode: AVL tree whose nodes are also linked in tree order.
#include "geometry/LinkedAvlNode.h"

namespace {

struct RightSide;

// One side of a node and its mirror image: `near` is the child on that side, `far` the other
// one, and `lean` the balance (height(left) - height(right)) of a node leaning to that side.
struct LeftSide
{
    using Mirror = RightSide;
    static constexpr LinkedAvlNode* LinkedAvlNode::*near = &LinkedAvlNode::m_pLeftChild;
    static constexpr LinkedAvlNode* LinkedAvlNode::*far = &LinkedAvlNode::m_pRightChild;
    static constexpr int lean = 1;
};

struct RightSide
{
    using Mirror = LeftSide;
    static constexpr LinkedAvlNode* LinkedAvlNode::*near = &LinkedAvlNode::m_pRightChild;
    static constexpr LinkedAvlNode* LinkedAvlNode::*far = &LinkedAvlNode::m_pLeftChild;
    static constexpr int lean = -1;
};

// The last node reached by following the children on side S from `node`.
template <class S>
LinkedAvlNode* Outermost(LinkedAvlNode* node)
{
    while (node->*S::near)
        node = node->*S::near;
    return node;
}

// The upward walk of UpwardLeftmost (S left) and UpwardRightmost (S right).
template <class S>
LinkedAvlNode* UpwardOutermost(LinkedAvlNode* node, LinkedAvlNode* from, bool descending)
{
    while (node) {
        if (descending)
            return Outermost<S>(node);
        if (from && from == node->*S::far) {
            if (node->*S::near)
                return Outermost<S>(node->*S::near);
        } else if (!from || from != node->*S::near) {
            return nullptr;
        }
        from = node;
        node = node->m_pParent;
    }
    return nullptr;
}

// Hangs newChild where oldChild hung below parent (at the root when parent is null).
void ReplaceChildOf(LinkedAvlNode*& root, LinkedAvlNode* parent, LinkedAvlNode* oldChild,
                    LinkedAvlNode* newChild)
{
    if (newChild)
        newChild->m_pParent = parent;
    if (!parent) {
        root = newChild;
        return;
    }
    if (parent->m_pLeftChild == oldChild)
        parent->m_pLeftChild = newChild;
    else if (parent->m_pRightChild == oldChild)
        parent->m_pRightChild = newChild;
}

// The node goes down to side S and its child on the other side takes its place; null when
// there is no such child.
template <class S>
LinkedAvlNode* RotateToward(LinkedAvlNode*& root, LinkedAvlNode* node)
{
    LinkedAvlNode* c = node->*S::far;
    if (!c)
        return nullptr;
    LinkedAvlNode* parent = node->m_pParent;
    node->*S::far = c->*S::near;
    if (c->*S::near)
        (c->*S::near)->m_pParent = node;
    c->*S::near = node;
    ReplaceChildOf(root, parent, node, c);
    node->m_pParent = c;
    return c;
}

// `node` leans too far to side S through its child `c` on that side, which leans the other
// way through its child `g`: g takes node's place with c and node as its children.
template <class S>
void RotateTwice(LinkedAvlNode*& root, LinkedAvlNode* node, LinkedAvlNode* c, LinkedAvlNode* g)
{
    RotateToward<S>(root, c);
    RotateToward<typename S::Mirror>(root, node);
    c->m_nBalance = (g->m_nBalance == -S::lean) ? S::lean : 0;
    node->m_nBalance = (g->m_nBalance == S::lean) ? -S::lean : 0;
    g->m_nBalance = 0;
}

// After an insertion below its side S, `node` leans too far to that side: rotate.
template <class S>
int RotateAfterInsert(LinkedAvlNode*& root, LinkedAvlNode* node)
{
    LinkedAvlNode* c = node->*S::near;
    if (!c)
        return kTreeInconsistent;
    if (S::lean > 0 ? c->m_nBalance >= 0 : c->m_nBalance <= 0) {
        RotateToward<typename S::Mirror>(root, node);
        node->m_nBalance = 0;
        c->m_nBalance = 0;
    } else {
        LinkedAvlNode* g = c->*S::far;
        if (!g)
            return kTreeInconsistent;
        RotateTwice<S>(root, node, c, g);
    }
    return kTreeOk;
}

// After a removal on the other side, `node` leans too far to side S: rotate. `sub` receives
// the subtree's new root, or null when the subtree kept its height.
template <class S>
int RotateAfterRemove(LinkedAvlNode*& root, LinkedAvlNode* node, LinkedAvlNode*& sub)
{
    LinkedAvlNode* c = node->*S::near;
    if (!c)
        return kTreeInconsistent;
    if (c->m_nBalance == 0) {
        RotateToward<typename S::Mirror>(root, node);
        node->m_nBalance = S::lean;
        c->m_nBalance = -S::lean;
        sub = nullptr;
    } else if (c->m_nBalance == S::lean) {
        RotateToward<typename S::Mirror>(root, node);
        node->m_nBalance = 0;
        c->m_nBalance = 0;
        sub = c;
    } else {
        LinkedAvlNode* g = c->*S::far;
        if (!g)
            return kTreeInconsistent;
        RotateTwice<S>(root, node, c, g);
        sub = g;
    }
    return kTreeOk;
}

} // namespace

void LinkedAvlNode::Clear()
{
    m_pLeftNeighbour = nullptr;
    m_pRightNeighbour = nullptr;
    m_pParent = nullptr;
    m_pLeftChild = nullptr;
    m_pRightChild = nullptr;
    m_nBalance = 0;
}

void LinkedAvlNode::UnlinkFromList()
{
    if (m_pLeftNeighbour)
        m_pLeftNeighbour->m_pRightNeighbour = m_pRightNeighbour;
    if (m_pRightNeighbour)
        m_pRightNeighbour->m_pLeftNeighbour = m_pLeftNeighbour;
    m_pLeftNeighbour = nullptr;
    m_pRightNeighbour = nullptr;
}

LinkedAvlNode* LinkedAvlNode::Leftmost()
{
    return Outermost<LeftSide>(this);
}

LinkedAvlNode* LinkedAvlNode::Rightmost()
{
    return Outermost<RightSide>(this);
}

void LinkedAvlNode::LinkBefore(LinkedAvlNode* right)
{
    m_pRightNeighbour = right;
    if (right)
        right->m_pLeftNeighbour = this;
}

void LinkedAvlNode::LinkAfter(LinkedAvlNode* left)
{
    m_pLeftNeighbour = left;
    if (left)
        left->m_pRightNeighbour = this;
}

void LinkedAvlNode::LinkBetween(LinkedAvlNode* left, LinkedAvlNode* right)
{
    m_pLeftNeighbour = left;
    m_pRightNeighbour = right;
    if (left)
        left->m_pRightNeighbour = this;
    if (right)
        right->m_pLeftNeighbour = this;
}

int LinkedAvlNode::Insert(LinkedAvlNode*& root, int place, LinkedAvlNode* leftNeighbour,
                          LinkedAvlNode* rightNeighbour, bool rebalance)
{
    if (!root) {
        root = this;
        return kTreeOk;
    }
    switch (place) {
    case kInsertAfter:
        if (!leftNeighbour)
            return kTreeBadPlace;
        if (leftNeighbour->m_pRightChild) {
            LinkedAvlNode* leftmost = leftNeighbour->m_pRightChild->Leftmost();
            leftmost->m_pLeftChild = this;
            m_pParent = leftmost;
            LinkBetween(leftmost->m_pLeftNeighbour, leftmost);
        } else {
            leftNeighbour->m_pRightChild = this;
            m_pParent = leftNeighbour;
            LinkBetween(leftNeighbour, leftNeighbour->m_pRightNeighbour);
        }
        break;
    case kInsertLeftmost:
        if (!rightNeighbour || rightNeighbour->m_pLeftChild)
            return kTreeBadPlace;
        rightNeighbour->m_pLeftChild = this;
        m_pParent = rightNeighbour;
        LinkBefore(rightNeighbour);
        break;
    case kInsertRightmost:
        if (!leftNeighbour || leftNeighbour->m_pRightChild)
            return kTreeBadPlace;
        leftNeighbour->m_pRightChild = this;
        m_pParent = leftNeighbour;
        LinkAfter(leftNeighbour);
        break;
    case kInsertBetween:
        if (!leftNeighbour || !rightNeighbour)
            return kTreeBadPlace;
        if (!rightNeighbour->m_pLeftChild) {
            rightNeighbour->m_pLeftChild = this;
            m_pParent = rightNeighbour;
        } else if (!leftNeighbour->m_pRightChild) {
            leftNeighbour->m_pRightChild = this;
            m_pParent = leftNeighbour;
        } else {
            return kTreeBadPlace;
        }
        LinkBetween(leftNeighbour, rightNeighbour);
        break;
    default:
        return kTreeBadPlace;
    }
    if (!rebalance)
        return kTreeOk;
    return RebalanceAfterInsert(root);
}

int LinkedAvlNode::RebalanceAfterInsert(LinkedAvlNode*& root)
{
    LinkedAvlNode* child = this;
    LinkedAvlNode* node = m_pParent;
    while (node) {
        const int grew = (node->m_pLeftChild == child) ? 1 : -1;
        if (node->m_nBalance == 0) {
            node->m_nBalance = grew;
            child = node;
            node = node->m_pParent;
            continue;
        }
        if (node->m_nBalance == -grew) {
            node->m_nBalance = 0;
            return kTreeOk;
        }
        // Leaning to the side that grew: rotate.
        return grew == 1 ? RotateAfterInsert<LeftSide>(root, node)
                         : RotateAfterInsert<RightSide>(root, node);
    }
    return kTreeOk;
}

int LinkedAvlNode::Remove(LinkedAvlNode*& root, bool rebalance)
{
    UnlinkFromList();

    LinkedAvlNode* parent = m_pParent;
    LinkedAvlNode* start = nullptr;
    int shrunk = 0; // -1: the start node's left side shrank; +1: its right side
    if (m_pLeftChild && m_pRightChild) {
        LinkedAvlNode* pred = m_pLeftChild->Rightmost();
        if (pred == m_pLeftChild) {
            pred->m_pRightChild = m_pRightChild;
            m_pRightChild->m_pParent = pred;
            start = pred;
            shrunk = -1;
        } else {
            LinkedAvlNode* oldParent = pred->m_pParent;
            oldParent->m_pRightChild = pred->m_pLeftChild;
            if (pred->m_pLeftChild)
                pred->m_pLeftChild->m_pParent = oldParent;
            pred->m_pLeftChild = m_pLeftChild;
            m_pLeftChild->m_pParent = pred;
            pred->m_pRightChild = m_pRightChild;
            m_pRightChild->m_pParent = pred;
            start = oldParent;
            shrunk = 1;
        }
        pred->m_nBalance = m_nBalance;
        ReplaceChildOf(root, parent, this, pred);
    } else {
        LinkedAvlNode* child = m_pLeftChild ? m_pLeftChild : m_pRightChild;
        if (parent) {
            start = parent;
            shrunk = (parent->m_pLeftChild == this) ? -1 : 1;
        }
        ReplaceChildOf(root, parent, this, child);
    }

    m_pParent = nullptr;
    m_pLeftChild = nullptr;
    m_pRightChild = nullptr;
    m_nBalance = 0;

    if (!rebalance || !start)
        return kTreeOk;
    return RebalanceAfterRemove(root, start, shrunk);
}

int LinkedAvlNode::RebalanceAfterRemove(LinkedAvlNode*& root, LinkedAvlNode* node, int shrunk)
{
    while (node) {
        // shrunk -1: left side lost height, so the node leans less to the left.
        const int toward = (shrunk == -1) ? 1 : -1; // balance that leans toward the shrunk side
        LinkedAvlNode* sub = node;                  // root of the subtree after this step
        if (node->m_nBalance == 0) {
            node->m_nBalance = -toward;
            return kTreeOk;
        }
        if (node->m_nBalance == toward) {
            node->m_nBalance = 0;
        } else {
            // The side opposite the shrunk one is too tall.
            const int result = shrunk == -1 ? RotateAfterRemove<RightSide>(root, node, sub)
                                            : RotateAfterRemove<LeftSide>(root, node, sub);
            if (result != kTreeOk || !sub)
                return result;
        }
        LinkedAvlNode* parent = sub->m_pParent;
        if (!parent)
            return kTreeOk;
        if (parent->m_pLeftChild == sub)
            shrunk = -1;
        else if (parent->m_pRightChild == sub)
            shrunk = 1;
        else
            return kTreeOk;
        node = parent;
    }
    return kTreeOk;
}

void LinkedAvlNode::Relocate(LinkedAvlNode* target)
{
    if (!target || target == this)
        return;
    target->m_pLeftNeighbour = m_pLeftNeighbour;
    target->m_pRightNeighbour = m_pRightNeighbour;
    target->m_pParent = m_pParent;
    target->m_pLeftChild = m_pLeftChild;
    target->m_pRightChild = m_pRightChild;
    target->m_nBalance = m_nBalance;
    if (m_pLeftNeighbour)
        m_pLeftNeighbour->m_pRightNeighbour = target;
    if (m_pRightNeighbour)
        m_pRightNeighbour->m_pLeftNeighbour = target;
    if (m_pParent) {
        if (m_pParent->m_pLeftChild == this)
            m_pParent->m_pLeftChild = target;
        else if (m_pParent->m_pRightChild == this)
            m_pParent->m_pRightChild = target;
    }
    if (m_pLeftChild)
        m_pLeftChild->m_pParent = target;
    if (m_pRightChild)
        m_pRightChild->m_pParent = target;
}

LinkedAvlNode* LinkedAvlNode::UpwardLeftmost(LinkedAvlNode* node, LinkedAvlNode* from,
                                             bool descending)
{
    return UpwardOutermost<LeftSide>(node, from, descending);
}

LinkedAvlNode* LinkedAvlNode::UpwardRightmost(LinkedAvlNode* node, LinkedAvlNode* from,
                                              bool descending)
{
    return UpwardOutermost<RightSide>(node, from, descending);
}
