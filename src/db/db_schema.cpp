#include "db/db_schema.h"
