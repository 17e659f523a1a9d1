// LinkedAvlNode: AVL tree whose nodes are also linked in tree order.
#include "geometry/LinkedAvlNode.h"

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
    LinkedAvlNode* node = this;
    while (node->m_pLeftChild)
        node = node->m_pLeftChild;
    return node;
}

LinkedAvlNode* LinkedAvlNode::Rightmost()
{
    LinkedAvlNode* node = this;
    while (node->m_pRightChild)
        node = node->m_pRightChild;
    return node;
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

void LinkedAvlNode::ReplaceChild(LinkedAvlNode*& root, LinkedAvlNode* parent,
                                 LinkedAvlNode* oldChild, LinkedAvlNode* newChild)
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

// The node's right child takes its place; null when there is none.
LinkedAvlNode* LinkedAvlNode::RotateLeft(LinkedAvlNode*& root, LinkedAvlNode* node)
{
    LinkedAvlNode* r = node->m_pRightChild;
    if (!r)
        return nullptr;
    LinkedAvlNode* parent = node->m_pParent;
    node->m_pRightChild = r->m_pLeftChild;
    if (r->m_pLeftChild)
        r->m_pLeftChild->m_pParent = node;
    r->m_pLeftChild = node;
    ReplaceChild(root, parent, node, r);
    node->m_pParent = r;
    return r;
}

// The node's left child takes its place; null when there is none.
LinkedAvlNode* LinkedAvlNode::RotateRight(LinkedAvlNode*& root, LinkedAvlNode* node)
{
    LinkedAvlNode* l = node->m_pLeftChild;
    if (!l)
        return nullptr;
    LinkedAvlNode* parent = node->m_pParent;
    node->m_pLeftChild = l->m_pRightChild;
    if (l->m_pRightChild)
        l->m_pRightChild->m_pParent = node;
    l->m_pRightChild = node;
    ReplaceChild(root, parent, node, l);
    node->m_pParent = l;
    return l;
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
        if (grew == 1) {
            LinkedAvlNode* l = node->m_pLeftChild;
            if (!l)
                return kTreeInconsistent;
            if (l->m_nBalance >= 0) {
                RotateRight(root, node);
                node->m_nBalance = 0;
                l->m_nBalance = 0;
            } else {
                LinkedAvlNode* g = l->m_pRightChild;
                if (!g)
                    return kTreeInconsistent;
                RotateLeft(root, l);
                RotateRight(root, node);
                l->m_nBalance = (g->m_nBalance == -1) ? 1 : 0;
                node->m_nBalance = (g->m_nBalance == 1) ? -1 : 0;
                g->m_nBalance = 0;
            }
        } else {
            LinkedAvlNode* r = node->m_pRightChild;
            if (!r)
                return kTreeInconsistent;
            if (r->m_nBalance <= 0) {
                RotateLeft(root, node);
                node->m_nBalance = 0;
                r->m_nBalance = 0;
            } else {
                LinkedAvlNode* g = r->m_pLeftChild;
                if (!g)
                    return kTreeInconsistent;
                RotateRight(root, r);
                RotateLeft(root, node);
                r->m_nBalance = (g->m_nBalance == 1) ? -1 : 0;
                node->m_nBalance = (g->m_nBalance == -1) ? 1 : 0;
                g->m_nBalance = 0;
            }
        }
        return kTreeOk;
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
        ReplaceChild(root, parent, this, pred);
    } else {
        LinkedAvlNode* child = m_pLeftChild ? m_pLeftChild : m_pRightChild;
        if (parent) {
            start = parent;
            shrunk = (parent->m_pLeftChild == this) ? -1 : 1;
        }
        ReplaceChild(root, parent, this, child);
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
        } else if (shrunk == -1) {
            // Right side too tall.
            LinkedAvlNode* r = node->m_pRightChild;
            if (!r)
                return kTreeInconsistent;
            if (r->m_nBalance == 0) {
                RotateLeft(root, node);
                node->m_nBalance = -1;
                r->m_nBalance = 1;
                return kTreeOk;
            }
            if (r->m_nBalance == -1) {
                RotateLeft(root, node);
                node->m_nBalance = 0;
                r->m_nBalance = 0;
                sub = r;
            } else {
                LinkedAvlNode* g = r->m_pLeftChild;
                if (!g)
                    return kTreeInconsistent;
                RotateRight(root, r);
                RotateLeft(root, node);
                node->m_nBalance = (g->m_nBalance == -1) ? 1 : 0;
                r->m_nBalance = (g->m_nBalance == 1) ? -1 : 0;
                g->m_nBalance = 0;
                sub = g;
            }
        } else {
            // Left side too tall.
            LinkedAvlNode* l = node->m_pLeftChild;
            if (!l)
                return kTreeInconsistent;
            if (l->m_nBalance == 0) {
                RotateRight(root, node);
                node->m_nBalance = 1;
                l->m_nBalance = -1;
                return kTreeOk;
            }
            if (l->m_nBalance == 1) {
                RotateRight(root, node);
                node->m_nBalance = 0;
                l->m_nBalance = 0;
                sub = l;
            } else {
                LinkedAvlNode* g = l->m_pRightChild;
                if (!g)
                    return kTreeInconsistent;
                RotateLeft(root, l);
                RotateRight(root, node);
                node->m_nBalance = (g->m_nBalance == 1) ? -1 : 0;
                l->m_nBalance = (g->m_nBalance == -1) ? 1 : 0;
                g->m_nBalance = 0;
                sub = g;
            }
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
    while (node) {
        if (descending)
            return node->Leftmost();
        if (from && from == node->m_pRightChild) {
            if (node->m_pLeftChild)
                return node->m_pLeftChild->Leftmost();
        } else if (!from || from != node->m_pLeftChild) {
            return nullptr;
        }
        from = node;
        node = node->m_pParent;
    }
    return nullptr;
}

LinkedAvlNode* LinkedAvlNode::UpwardRightmost(LinkedAvlNode* node, LinkedAvlNode* from,
                                              bool descending)
{
    while (node) {
        if (descending)
            return node->Rightmost();
        if (from && from == node->m_pLeftChild) {
            if (node->m_pRightChild)
                return node->m_pRightChild->Rightmost();
        } else if (!from || from != node->m_pRightChild) {
            return nullptr;
        }
        from = node;
        node = node->m_pParent;
    }
    return nullptr;
}
