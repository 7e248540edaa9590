// What the session's two monitors are known by.
#include <gtest/gtest.h>

#include "monitors/two_monitors.h"
#include "shared/monitor_identity.h"

namespace {

TEST(SessionMonitors, EachHasAnIdentityOfItsOwn)
{
    if (!OnTheSessionsMonitors())
        GTEST_SKIP() << "not on the test session's two monitors";
    ASSERT_TRUE(RestoreMonitors());
    MonitorIdentity identities[kIdentityMonitors];
    const int count = ReadMonitorIdentities(identities);
    ASSERT_EQ(count, 2);
    for (int m = 0; m < count; ++m) {
        const MonitorIdentity& identity = identities[m];
        printf("%s (%ld,%ld)-(%ld,%ld): path \"%ls\", ordinal %d, digest %08x\n", identity.device, identity.rect.left,
               identity.rect.top, identity.rect.right, identity.rect.bottom, identity.path, identity.ordinal,
               IdentityDigest(identity));
    }
    EXPECT_NE(IdentityDigest(identities[0]), IdentityDigest(identities[1]));
}

}  // namespace
