=== temple

= arrival
Here the mornings used to stop and wash their faces.
-> END

= mural
vessa?ask "Little suns with legs, all going upstairs. And that great eye, holding the door for them."
vessa?calm "There's writing. DARURUR, WHO SEES THEM SAFELY UP."
vessa?sad "It looks so pleased to see them. But someone has scratched out the door."
-> END

= offering
vessa?calm "RING, AND THE LAMP WILL BE LIT. That would put me out of work." # pause
vessa?happy "It went in by itself! So that kind wakes things up. Oriel would want six."
-> END

= tallow
tallow?calm "You climb like someone carrying a full bucket. What is in it?"
+ vessa "It's my fault. All of it."
+ vessa "Nothing. I'm fine."
    tallow?smile "I have been on fire for two hundred years, and I also say that."
-
vessa?sad "It was my first watch alone. All I had to do was stay awake, and put the lamps out at dawn."
vessa?sad "I fell asleep. When I woke it was still dark, and it has been dark ever since."
tallow?calm "And you think the morning looked in, saw you snoring, and took offence."
vessa?afraid "Didn't it?"
tallow?grave "I could tell you, but you would not believe a candle. Go up and see what comes of never sleeping."
-> END

= tallow_again
tallow?calm "Put the bucket down when you can. It is bad for the back."
-> END

= leaving
The last pool was warm, and shook in time with something overhead.
-> END

= pim
I found the moon! It was in the water. # Pim
Oh, Pim. You didn't. # Vessa
I'm drying off, and then I'm going to think about my choices. # Pim
-> END

= pim_again
It looked so close. # Pim
-> END
