#include "catalogs/catalog_rows.h"

#include <gtest/gtest.h>
TEST(Catalog, Placeholder) {}
