// Arithmetic, strings, references, recursion, random numbers and lists.
LIST spirits = size, (energy), motion
LIST doors = (shut = 2), ajar = 5, open
LIST others = motion2, (ghost), wisp
CONST LIMIT = 4
VAR train = ()
VAR count = 0
VAR ratio = 0.25
VAR flag = false
VAR word = "tower"
- (again)
~ temp n = RANDOM(1, 9)
~ temp m = RANDOM(-3, 3)
{n + m} {n - m} {n * m} {n / 2} {n % 4} {m mod 2} {-n} {POW(n, 2)} {POW(2, -1)} {MIN(n, m)} {MAX(n, ratio)}
{n * ratio} {FLOOR(n * ratio)} {CEILING(m * ratio)} {INT(n * ratio)} {FLOAT(n) / 3} {0.1 + 0.2} {5.5 % 2}
{n > m} {n <= LIMIT} {not flag} {flag or n > 4} {flag && m} {flag + 1} {flag == 0} {n != m} {!m}
{word + n} {n + word} {word ? "ow"} {word !? "x"} {word == "tower"} {"5" == n} {word + flag} {word: some|none}
~ swap(n, m)
~ bump_twice(count)
~ bump_twice(n)
{n} {m} {count} {factorial(5)}
{train} / {LIST_COUNT(train)} {LIST_MIN(train)} {LIST_MAX(train)} {LIST_VALUE(train)} / {LIST_ALL(train)}
{LIST_INVERT(train)} / {train + 1} / {train - 1} / {train ^ (size, shut, ghost)} / {train: some|none} {not train}
{train ? size} {train !? (size, energy)} {train ? ()} {train == spirits} {train != ()} {train && flag} {train || doors}
{train > spirits} {train >= spirits} {train < doors} {train <= doors} {spirits > train} {spirits <= train}
{spirits(2)} {doors(6)} [{doors(3)}] {LIST_RANGE(LIST_ALL(doors), 3, 6)} {LIST_RANGE(LIST_ALL(spirits), energy, motion)}
{LIST_RANDOM(LIST_ALL(spirits))} {LIST_RANDOM(train)} {LIST_VALUE(ajar)} {spirits.size} {others}
{each(train)} [{LIST_ALL(train ^ (wisp))}] [{LIST_ALL(LIST_MIN(train))}] [{LIST_ALL(train - train)}]
+ [Gather]
  ~ train += LIST_RANDOM(LIST_ALL(spirits))
+ [Open]
  ~ train += (ajar, ghost)
+ [Drop]
  ~ train -= LIST_MIN(train)
+ [Empty]
  ~ train = ()
+ [Step]
  ~ spirits++
  {not spirits:
    ~ spirits = size
  }
+ [Flip]
  ~ flag = not flag
+ [Seed]
  ~ SEED_RANDOM(m)
- -> again

== function swap(ref a, ref b)
~ temp held = a
~ a = b
~ b = held

== function bump(ref x)
~ x++

== function bump_twice(ref x)
~ bump(x)
~ bump(x)

== function factorial(x)
{x <= 1:
    ~ return 1
}
~ return x * factorial(x - 1)

== function each(items)
{items:
    <{LIST_MIN(items)}>{each(items - LIST_MIN(items))}
}
