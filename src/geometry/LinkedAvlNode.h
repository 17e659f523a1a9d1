// Base record of the nodes the polygon kernel keeps in a height-balanced tree whose nodes are
// also linked in a list in tree order. The tree never compares keys: the user finds the place
// of a new node itself and passes it as one of the four insertion places. The root pointer
// belongs to the user and is updated through the reference passed in. No operation allocates.
#pragma once

// Where Insert hangs a node.
enum TreeInsertPlace : int
{
    kInsertAfter = 1,    // directly after leftNeighbour
    kInsertLeftmost = 2, // new leftmost, before rightNeighbour (which has no left child)
    kInsertRightmost = 3, // new rightmost, after leftNeighbour (which has no right child)
    kInsertBetween = 4,  // between two adjacent neighbours
};

// Results of Insert and Remove.
enum TreeResult : int
{
    kTreeOk = 0,
    kTreeInconsistent = 1, // a child that a rotation needs is missing
    kTreeBadPlace = 3,     // a required neighbour is missing or the slot is taken
};

class LinkedAvlNode
{
public:
    LinkedAvlNode() { Clear(); }
    // Joins the two list neighbours to each other. A pool owner that releases nodes still in
    // a tree should Clear them first (or remove them), so no released record is touched.
    ~LinkedAvlNode() { UnlinkFromList(); }

    // All six fields null or 0.
    void Clear();
    // Joins the node's list neighbours to each other and nulls its own list links.
    void UnlinkFromList();
    // The last node reached by following left children from this one.
    LinkedAvlNode* Leftmost();
    // The last node reached by following right children from this one.
    LinkedAvlNode* Rightmost();

    // Hangs this node at `place` (TreeInsertPlace); rebalances from its parent on request.
    int Insert(LinkedAvlNode*& root, int place, LinkedAvlNode* leftNeighbour,
               LinkedAvlNode* rightNeighbour, bool rebalance);
    // Takes this node out of the list and the tree.
    int Remove(LinkedAvlNode*& root, bool rebalance);
    // Gives `target` this node's place: list neighbours, parent, children and balance. This
    // node's own fields are left as they were; the user's root pointer is not touched.
    void Relocate(LinkedAvlNode* target);

    // Upward walks: when descending, the leftmost (rightmost) node below `node`; arriving from
    // the right (left) child, the same below the other child, else further up; arriving from
    // the other child, further up; from a node that is not a child, or above the root, null.
    static LinkedAvlNode* UpwardLeftmost(LinkedAvlNode* node, LinkedAvlNode* from, bool descending);
    static LinkedAvlNode* UpwardRightmost(LinkedAvlNode* node, LinkedAvlNode* from, bool descending);

    // List helpers: link before `right` only, after `left` only, or between the two; each sets
    // both directions for every neighbour given.
    void LinkBefore(LinkedAvlNode* right);
    void LinkAfter(LinkedAvlNode* left);
    void LinkBetween(LinkedAvlNode* left, LinkedAvlNode* right);

    LinkedAvlNode* m_pLeftNeighbour;  // previous node in tree order
    LinkedAvlNode* m_pRightNeighbour; // next node in tree order
    LinkedAvlNode* m_pParent;
    LinkedAvlNode* m_pLeftChild;
    LinkedAvlNode* m_pRightChild;
    int m_nBalance; // height(left) - height(right)

private:
    int RebalanceAfterInsert(LinkedAvlNode*& root);
    static int RebalanceAfterRemove(LinkedAvlNode*& root, LinkedAvlNode* start, int shrunk);
};

// The name the sweep tree of Shape uses for the same record.
using BalancedNode = LinkedAvlNode;
