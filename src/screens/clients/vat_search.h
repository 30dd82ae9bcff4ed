// Starting a new client from the VAT registry: the country prefix and the number, and the picker of the prefix.
#pragma once

struct Core;

void vatSearchScreenBuild(Core& core);
void vatSearchScreenCheck(Core& core);
void vatSearchScreenRemove(Core& core);
void vatCountryCodeScreenBuild(Core& core);
void vatCountryCodeScreenRemove(Core& core);
// The country of the login answer for the new client's form.
void countryScreenBuild(Core& core);
void countryScreenRemove(Core& core);
