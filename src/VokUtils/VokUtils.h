#pragma once

// The string, number and text utilities, by subject.
#include "VokUtils/VokUtils/Case.h"
#include "VokUtils/VokUtils/CharClass.h"
#include "VokUtils/VokUtils/DoubleText.h"
#include "VokUtils/VokUtils/Edit.h"
#include "VokUtils/VokUtils/Hex.h"
#include "VokUtils/VokUtils/IntegerParsing.h"
#include "VokUtils/VokUtils/NumFormat.h"
#include "VokUtils/VokUtils/Ranges.h"
#include "VokUtils/VokUtils/Search.h"
#include "VokUtils/VokUtils/Split.h"
#include "VokUtils/VokUtils/Utf8.h"
#include "VokUtils/VokUtils/WholeFile.h"
