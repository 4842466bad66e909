#pragma once
// Tests against a real PostgreSQL server: one throwaway cluster per test program, a fresh
// database per test. Skipped (with the reason) only when the server programs are missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/pg_cluster.h"

namespace hoofline::testing {

class PostgresTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cluster_ = std::make_unique<PgCluster>(); }
    static void TearDownTestSuite() { cluster_.reset(); }

    void SetUp() override
    {
        if (cluster_->missing())
            GTEST_SKIP() << "PostgreSQL tests skipped: " << cluster_->problem();
        ASSERT_TRUE(cluster_->running()) << cluster_->problem();
        conninfo_ = cluster_->freshDatabase();
        ASSERT_FALSE(conninfo_.empty()) << "cannot make a database in the throwaway cluster";
    }

    // The fresh database of this test.
    const std::string& conninfo() const { return conninfo_; }
    static PgCluster& cluster() { return *cluster_; }

private:
    static inline std::unique_ptr<PgCluster> cluster_;
    std::string conninfo_;
};

} // namespace hoofline::testing
