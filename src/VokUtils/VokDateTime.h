#pragma once

#include "VokUtils/VokDateTime/Date.h"
#include "VokUtils/VokDateTime/DateTime.h"
#include "VokUtils/VokExceptDateTime.h"
