#pragma once
// placeholder: the XML scanner
