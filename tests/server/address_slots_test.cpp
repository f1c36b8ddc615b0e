// Each group of addresses holds at most its share of connections and running requests.
#include "server/http/address_slots.h"

#include <gtest/gtest.h>

#include <vector>

namespace ortan {
namespace {

AddressGroup Group(const char* address) {
  return GroupOf(boost::asio::ip::make_address(address));
}

TEST(AddressSlots, AGroupHoldsItsConnectionsAndNoMore) {
  // The first number is a group's share of connections, the second its share of running requests.
  // A refused take must not count: after one return exactly one more take succeeds, which would
  // fail had the third take been booked.
  AddressSlots slots(2, 1);
  const AddressGroup one = Group("192.0.2.1");
  const AddressGroup other = Group("192.0.2.2");
  EXPECT_TRUE(slots.TakeConnection(one));
  EXPECT_TRUE(slots.TakeConnection(one));
  EXPECT_FALSE(slots.TakeConnection(one));
  EXPECT_TRUE(slots.TakeConnection(other));
  slots.ReturnConnection(one);
  EXPECT_TRUE(slots.TakeConnection(one));
  EXPECT_FALSE(slots.TakeConnection(one));
}

TEST(AddressSlots, RequestsBeyondTheShareWaitAndStartInOrderAsOthersEnd) {
  AddressSlots slots(10, 2);
  const AddressGroup one = Group("192.0.2.1");
  const AddressGroup other = Group("2001:db8::1");
  std::vector<int> started;
  // Requests 1 and 2 run their callbacks inside StartRequest, while 3 and 4 are kept until a slot
  // frees.
  for (int i = 1; i <= 4; ++i) slots.StartRequest(one, [&started, i] { started.push_back(i); });
  slots.StartRequest(other, [&started] { started.push_back(10); });
  EXPECT_EQ(started, (std::vector<int>{1, 2, 10}));
  slots.EndRequest(one);
  EXPECT_EQ(started, (std::vector<int>{1, 2, 10, 3}));
  slots.EndRequest(one);
  // The end before this one started 4; this one finds nobody waiting, so it only frees a slot and
  // leaves one request running.
  slots.EndRequest(one);
  EXPECT_EQ(started, (std::vector<int>{1, 2, 10, 3, 4}));
  slots.EndRequest(one);
  // Every slot is free again.
  slots.StartRequest(one, [&started] { started.push_back(5); });
  slots.StartRequest(one, [&started] { started.push_back(6); });
  EXPECT_EQ(started, (std::vector<int>{1, 2, 10, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace ortan
