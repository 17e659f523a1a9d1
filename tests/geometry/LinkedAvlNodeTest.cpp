// LinkedAvlNode: insertion places, removal, relocation and the AVL invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "geometry/internal/BalancedNode.h"
#include "geometry/LinkedAvlNode.h"

namespace linked_avl_node_test {

namespace {

// Tree node with a payload. The links live in the node itself and are plain addresses, so a node
// must stay where it is while linked, unless Relocate moves it.
struct Node : LinkedAvlNode
{
    int value = 0;
};

// Height of the subtree; checks parent links and balances on the way (-1 on a fault).
int CheckedHeight(const LinkedAvlNode* node, const LinkedAvlNode* parent, bool& ok)
{
    if (!node)
        return 0;
    // Faults are reported only through ok, which is cleared and never set here, so the caller must
    // start it as true. The walk goes on after a fault.
    if (node->m_pParent != parent)
        ok = false;
    const int l = CheckedHeight(node->m_pLeftChild, node, ok);
    const int r = CheckedHeight(node->m_pRightChild, node, ok);
    // Balance is left height minus right height, so a negative value leans right.
    if (node->m_nBalance != l - r || l - r > 1 || l - r < -1)
        ok = false;
    return 1 + std::max(l, r);
}

void InOrder(LinkedAvlNode* node, std::vector<LinkedAvlNode*>& out)
{
    if (!node)
        return;
    InOrder(node->m_pLeftChild, out);
    out.push_back(node);
    InOrder(node->m_pRightChild, out);
}

// The list read from the leftmost node equals the in-order of the tree and `expected`.
void ExpectConsistent(LinkedAvlNode* root, const std::vector<Node*>& expected)
{
    bool ok = true;
    CheckedHeight(root, nullptr, ok);
    EXPECT_TRUE(ok);
    std::vector<LinkedAvlNode*> order;
    InOrder(root, order);
    // Stops this helper before expected is indexed past its end; the calling test itself carries
    // on.
    ASSERT_EQ(order.size(), expected.size());
    for (size_t i = 0; i < order.size(); i++) {
        EXPECT_EQ(order[i], expected[i]) << i;
        // The ends of the list have null neighbours, so the list is checked in both directions
        // against the same sequence.
        EXPECT_EQ(order[i]->m_pLeftNeighbour, i ? expected[i - 1] : nullptr) << i;
        EXPECT_EQ(order[i]->m_pRightNeighbour, i + 1 < order.size() ? expected[i + 1] : nullptr)
            << i;
    }
}

// root 2 (balance -1), left 1, right 4, and 3 under 4: in order 1 2 3 4, no rotation needed.
struct FourNodes
{
    // n[0] stays unlinked so that an index equals the node's position in order. The root points
    // into this array, so a copy of the struct would still refer to the original's nodes.
    Node n[5];
    LinkedAvlNode* root = nullptr;
    FourNodes()
    {
        // EXPECT is used because the fatal ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_EQ(n[2].Insert(root, kInsertBetween, nullptr, nullptr, true), kTreeOk);
        EXPECT_EQ(n[1].Insert(root, kInsertLeftmost, nullptr, &n[2], true), kTreeOk);
        EXPECT_EQ(n[4].Insert(root, kInsertRightmost, &n[2], nullptr, true), kTreeOk);
        // 4 must already be in the tree: 2's right slot is then taken, and 3 goes into the left
        // slot of 4. That gives 2 a left height of 1 and a right height of 2.
        EXPECT_EQ(n[3].Insert(root, kInsertBetween, &n[2], &n[4], true), kTreeOk);
    }
};

} // namespace

TEST(LinkedAvlNode, EmptyTreeTakesTheNodeAsRoot)
{
    // With no root the place is not examined, so even 99 succeeds; on a filled tree an unknown
    // place is refused, as BadPlaces shows.
    for (int place : {0, 1, 2, 3, 4, 99}) {
        Node a;
        LinkedAvlNode* root = nullptr;
        EXPECT_EQ(a.Insert(root, place, nullptr, nullptr, true), kTreeOk);
        EXPECT_EQ(root, &a);
        EXPECT_EQ(a.m_pLeftNeighbour, nullptr);
        EXPECT_EQ(a.m_pRightNeighbour, nullptr);
    }
}

TEST(LinkedAvlNode, InsertionPlaces)
{
    FourNodes t;
    EXPECT_EQ(t.root, &t.n[2]);
    EXPECT_EQ(t.n[3].m_pParent, &t.n[4]);
    ExpectConsistent(t.root, {&t.n[1], &t.n[2], &t.n[3], &t.n[4]});

    // Place 1 after a node with a right subtree: leftmost of that subtree.
    Node x;
    // No right neighbour is passed; it is found from the tree and its links are updated too.
    // Without rebalancing, x stays in the slot where it was first put.
    EXPECT_EQ(x.Insert(t.root, kInsertAfter, &t.n[2], nullptr, false), kTreeOk);
    EXPECT_EQ(x.m_pParent, &t.n[3]);
    EXPECT_EQ(t.n[3].m_pLeftChild, &x);
    EXPECT_EQ(t.n[2].m_pRightNeighbour, &x);
    EXPECT_EQ(x.m_pRightNeighbour, &t.n[3]);
}

TEST(LinkedAvlNode, PlaceFourSlots)
{
    // Right neighbour's left slot taken, left neighbour's right slot free: under the left one.
    FourNodes t;
    Node x;
    EXPECT_EQ(x.Insert(t.root, kInsertBetween, &t.n[3], &t.n[4], false), kTreeOk);
    EXPECT_EQ(t.n[3].m_pRightChild, &x);
    EXPECT_EQ(x.m_pParent, &t.n[3]);
    EXPECT_EQ(t.n[3].m_pRightNeighbour, &x);
    EXPECT_EQ(t.n[4].m_pLeftNeighbour, &x);

    // The same with rebalancing: a double rotation lifts the new node above 3 and 4.
    FourNodes r;
    Node z;
    // Before rotation 4 has height 2 on its left and 0 on its right, while 3 leans right. That
    // bent shape needs two rotations, which leave z with 3 and 4 as children.
    EXPECT_EQ(z.Insert(r.root, kInsertBetween, &r.n[3], &r.n[4], true), kTreeOk);
    EXPECT_EQ(r.n[2].m_pRightChild, &z);
    EXPECT_EQ(z.m_pLeftChild, &r.n[3]);
    EXPECT_EQ(z.m_pRightChild, &r.n[4]);
    ExpectConsistent(r.root, {&r.n[1], &r.n[2], &r.n[3], &z, &r.n[4]});

    // Both slots taken: refused, nothing changed.
    FourNodes u;
    Node y;
    // 2 and 4 are not adjacent, since 3 lies between them: 2's right slot holds 4, and 4's left
    // slot holds 3.
    EXPECT_EQ(y.Insert(u.root, kInsertBetween, &u.n[2], &u.n[4], true), kTreeBadPlace);
    EXPECT_EQ(y.m_pParent, nullptr);
    ExpectConsistent(u.root, {&u.n[1], &u.n[2], &u.n[3], &u.n[4]});
}

TEST(LinkedAvlNode, BadPlaces)
{
    FourNodes t;
    Node x;
    struct Case
    {
        // An int, so that the table can also hold a number that is no known place.
        int place;
        LinkedAvlNode* left;
        LinkedAvlNode* right;
    };
    const Case cases[] = {
        {kInsertAfter, nullptr, &t.n[1]},
        {kInsertLeftmost, &t.n[1], nullptr},
        {kInsertLeftmost, nullptr, &t.n[2]}, // its left slot is taken
        {kInsertRightmost, &t.n[2], nullptr}, // its right slot is taken
        {kInsertBetween, &t.n[1], nullptr},
        {7, &t.n[1], &t.n[2]},
    };
    for (const Case& c : cases) {
        // One node serves all cases, which works because a refused insertion links nothing. Each
        // place needs its own neighbour: a left one for after and rightmost, a right one for
        // leftmost, and both for between.
        EXPECT_EQ(x.Insert(t.root, c.place, c.left, c.right, true), kTreeBadPlace) << c.place;
        ExpectConsistent(t.root, {&t.n[1], &t.n[2], &t.n[3], &t.n[4]});
    }
}

TEST(LinkedAvlNode, RemoveRootOfTwoNodes)
{
    Node a;
    Node b;
    LinkedAvlNode* root = nullptr;
    a.Insert(root, kInsertBetween, nullptr, nullptr, true);
    b.Insert(root, kInsertRightmost, &a, nullptr, true);
    EXPECT_EQ(a.m_nBalance, -1);
    // Remove takes the root by reference and must move it to b when the root itself goes.
    EXPECT_EQ(a.Remove(root, true), kTreeOk);
    EXPECT_EQ(root, &b);
    EXPECT_EQ(b.m_nBalance, 0);
    EXPECT_EQ(b.m_pParent, nullptr);
    EXPECT_EQ(b.m_pLeftNeighbour, nullptr);
    // The removed node must not keep its links to b.
    EXPECT_EQ(a.m_pRightNeighbour, nullptr);
    EXPECT_EQ(a.m_pRightChild, nullptr);
}

TEST(LinkedAvlNode, RemoveWithTwoChildren)
{
    // 2 has children 1 and 4; 1 has no right child, so 1 takes 2's place and balance.
    FourNodes t;
    // Read before the removal, while the node is still linked.
    const int balance = t.n[2].m_nBalance;
    EXPECT_EQ(t.n[2].Remove(t.root, false), kTreeOk);
    EXPECT_EQ(t.root, &t.n[1]);
    // The balance is handed over, not recomputed: it stays -1 although the heights are now 0 and
    // 2. ExpectConsistent would reject that, so the links are checked one by one here.
    EXPECT_EQ(t.n[1].m_nBalance, balance);
    EXPECT_EQ(t.n[1].m_pRightChild, &t.n[4]);
    // The child and the list neighbour differ: 4 is the right child of 1, but 3 is next in order.
    EXPECT_EQ(t.n[1].m_pRightNeighbour, &t.n[3]);
    EXPECT_EQ(t.n[3].m_pLeftNeighbour, &t.n[1]);
}

TEST(LinkedAvlNode, Relocate)
{
    FourNodes t; // 2 leans right: balance -1
    ASSERT_EQ(t.n[2].m_nBalance, -1);
    Node target;
    target.Clear();
    t.n[2].Relocate(&target);
    // Relocate is not given the root, so whoever moves the root node has to update the root
    // pointer. The links held by parent, children and neighbours are redirected by the call.
    t.root = &target;
    EXPECT_EQ(target.m_nBalance, -1);
    EXPECT_EQ(t.n[1].m_pRightNeighbour, &target);
    EXPECT_EQ(t.n[3].m_pLeftNeighbour, &target);
    EXPECT_EQ(t.n[1].m_pParent, &target);
    EXPECT_EQ(t.n[4].m_pParent, &target);
    ExpectConsistent(t.root, {&t.n[1], &target, &t.n[3], &t.n[4]});
    t.n[2].Clear(); // the source is the user's to overwrite
}

TEST(LinkedAvlNode, RandomInsertionsAndRemovalsKeepTheInvariants)
{
    // A fixed seed makes every run the same. Raw generator values are reduced with % because
    // library distributions may differ between platforms.
    std::mt19937 random(12345);
    for (bool rebalance : {true, false}) {
        // Sized once and never resized, since growth would move linked nodes.
        std::vector<Node> pool(300);
        std::vector<Node*> order; // the expected in-order sequence
        LinkedAvlNode* root = nullptr;
        for (size_t i = 0; i < pool.size(); i++) {
            Node* node = &pool[i];
            node->value = static_cast<int>(i);
            // A gap from 0 to size, lying between order[at - 1] and order[at]. With three nodes
            // and at = 3, the left neighbour is order[2] and there is no right one, so the node
            // goes rightmost.
            const size_t at = order.empty() ? 0 : random() % (order.size() + 1);
            Node* left = at > 0 ? order[at - 1] : nullptr;
            Node* right = at < order.size() ? order[at] : nullptr;
            // In an inner gap either place is valid: of two nodes adjacent in order, the left one
            // has a free right slot or the right one a free left slot, so between is not refused.
            int place;
            if (!left)
                place = kInsertLeftmost;
            else if (!right)
                place = kInsertRightmost;
            else
                place = (random() % 2) ? kInsertBetween : kInsertAfter;
            // Fatal, because after a failed insertion the tree and the expected order would no
            // longer match.
            ASSERT_EQ(node->Insert(root, place, left, right, rebalance), kTreeOk) << i;
            order.insert(order.begin() + static_cast<long>(at), node);
        }
        // Without rebalancing the heights may differ by more than 1, so that pass checks only the
        // return codes.
        if (rebalance)
            ExpectConsistent(root, order);
        // Removes 250 of the 300 nodes, so order never becomes empty and the % below never divides
        // by zero.
        for (int k = 0; k < 250; k++) {
            const size_t at = random() % order.size();
            ASSERT_EQ(order[at]->Remove(root, rebalance), kTreeOk);
            order.erase(order.begin() + static_cast<long>(at));
            // The full walk runs on every 25th removal, ten times in all, to limit its cost.
            if (rebalance && k % 25 == 0)
                ExpectConsistent(root, order);
        }
        if (rebalance)
            ExpectConsistent(root, order);
        for (Node& node : pool)
            node.Clear();
    }
}

TEST(LinkedAvlNode, BalancedNodeIsTheSameRecord)
{
    BalancedNode node;
    // A new node has no left child, so it is its own leftmost node.
    EXPECT_EQ(node.Leftmost(), &node);
    EXPECT_EQ(node.m_nBalance, 0);
}

}  // namespace linked_avl_node_test
