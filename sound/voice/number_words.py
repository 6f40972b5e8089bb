"""The English names of the numbers below a thousand."""

SMALL = ("zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
         "fifteen sixteen seventeen eighteen nineteen").split()
TENS = dict(enumerate("twenty thirty forty fifty sixty seventy eighty ninety".split(), start=2))


def in_words(number):
    if number < len(SMALL):
        return SMALL[number]
    if number < 100:
        head, rest = TENS[number // 10], number % 10
    else:
        head, rest = f"{SMALL[number // 100]} hundred", number % 100
    return f"{head} {in_words(rest)}" if rest else head
